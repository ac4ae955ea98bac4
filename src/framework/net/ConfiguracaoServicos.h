#pragma once
// Addresses and time limits of the outside services (news, postal code and company
// registry, LAN line services), kept in the user's settings so that each installation
// points them where it needs.
#include <QString>

// The trimmed setting, or the default when the setting is empty or absent.
QString EnderecoServico(const QString &chave, const QString &padrao);
// A positive number of milliseconds from the setting, or the default.
int TempoLimiteServico(const QString &chave, int padraoMs);
// A TCP port (1..65535) from the setting, or the default.
quint16 PortaServico(const QString &chave, quint16 padrao);
// Host of the database server as the connection reached it; "127.0.0.1" when the
// connection goes through a local socket or is not open.
QString HostServidorBanco();
