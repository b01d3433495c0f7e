#pragma once

#include <QSslCertificate>
#include <QSslKey>

// A self-signed certificate for the names server.test and localhost, made for the tests; its key protects
// nothing.
namespace testCertificate
{

inline QSslCertificate certificate()
{
    return QSslCertificate(R"(
-----BEGIN CERTIFICATE-----
MIIBojCCAUigAwIBAgIBATAKBggqhkjOPQQDAjAuMRYwFAYDVQQKDA1CcmVsb0lN
IHRlc3RzMRQwEgYDVQQDDAtzZXJ2ZXIudGVzdDAgFw0yMDAxMDEwMDAwMDBaGA8y
MTIwMDEwMTAwMDAwMFowLjEWMBQGA1UECgwNQnJlbG9JTSB0ZXN0czEUMBIGA1UE
AwwLc2VydmVyLnRlc3QwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAASbiwSeSAlK
l6flslf+uQClwLLrThioAGgU6/oUMgd/R+aDy3GarsQHt+soDgoQorl3GqEUReN6
cFBTsGbfh3gvo1UwUzAPBgNVHRMBAf8EBTADAQH/MCEGA1UdEQQaMBiCC3NlcnZl
ci50ZXN0gglsb2NhbGhvc3QwHQYDVR0OBBYEFNjzjiM6H2osO2jAKrTnDDlMxeQV
MAoGCCqGSM49BAMCA0gAMEUCIGlbpDzdtHoxeQ30eWRYCtFpOVQeWkZV99DwJxEc
pSUDAiEA9//eqGiS1bZWh8Vc9QQls9FTr+cJ8PefqxFgXu3BiGE=
-----END CERTIFICATE-----
)",
                           QSsl::Pem);
}

inline QSslKey key()
{
    return QSslKey(R"(
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgnaeTc0iXjbDZjUuC
Hwaf74ZMrXZ1OeYI872oY119mMmhRANCAASbiwSeSAlKl6flslf+uQClwLLrThio
AGgU6/oUMgd/R+aDy3GarsQHt+soDgoQorl3GqEUReN6cFBTsGbfh3gv
-----END PRIVATE KEY-----
)",
                   QSsl::Ec);
}

} // namespace testCertificate
