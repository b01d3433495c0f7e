#pragma once

#include <QSslCertificate>
#include <QSslKey>

// A self-signed certificate for the name server.test, made for the tests; its key protects nothing.
namespace testCertificate
{

inline QSslCertificate certificate()
{
    return QSslCertificate(R"(
-----BEGIN CERTIFICATE-----
MIIBzDCCAXGgAwIBAgIUdgHSrAUx0jLkCFX1av76u/2jRIQwCgYIKoZIzj0EAwIw
LjEWMBQGA1UECgwNQnJlbG9JTSB0ZXN0czEUMBIGA1UEAwwLc2VydmVyLnRlc3Qw
IBcNMjYxMTIyMjIyODQ4WhgPMjEyNjEwMjkyMjI4NDhaMC4xFjAUBgNVBAoMDUJy
ZWxvSU0gdGVzdHMxFDASBgNVBAMMC3NlcnZlci50ZXN0MFkwEwYHKoZIzj0CAQYI
KoZIzj0DAQcDQgAEaBP+LWdJHYAOFp/nu/cdVKBz8xBy2AJMsQUyibc4edN3uFia
EnnqXVzA4iDo8EuWDNEmSho3cFMvZr0KBHICoqNrMGkwHQYDVR0OBBYEFCmaj6vY
Z8AHFUYJixWj0zdIOJ36MB8GA1UdIwQYMBaAFCmaj6vYZ8AHFUYJixWj0zdIOJ36
MA8GA1UdEwEB/wQFMAMBAf8wFgYDVR0RBA8wDYILc2VydmVyLnRlc3QwCgYIKoZI
zj0EAwIDSQAwRgIhALquQ+L58bLNsf2foHIl410W/GBmS+q80DEkS3jAlRcwAiEA
jR4vv0alhII14zpVr8vQnBpHOW7qgWTo4EqWnwBQLjU=
-----END CERTIFICATE-----
)",
                           QSsl::Pem);
}

inline QSslKey key()
{
    return QSslKey(R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgwxKJ4aj56thAM89h
2wZI+sUw1ctT4KGdVlAf7oavlZKhRANCAARoE/4tZ0kdgA4Wn+e79x1UoHPzEHLY
AkyxBTKJtzh503e4WJoSeepdXMDiIOjwS5YM0SZKGjdwUy9mvQoEcgKi
-----END PRIVATE KEY-----
)",
                   QSsl::Ec);
}

} // namespace testCertificate
