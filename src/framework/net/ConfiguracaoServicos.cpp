/*
 * Reads addresses, time limits and ports from the settings at every call, falling back to the
 * caller's default when the text is empty or unusable, and takes the database host from the open
 * connection.
 */
#include "framework/net/ConfiguracaoServicos.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroWindows.h"

QString EnderecoServico(const QString &chave, const QString &padrao)
{
    const QString valor = TRegistroWindows().LerTexto(chave).trimmed();
    return valor.isEmpty() ? padrao : valor;
}

int TempoLimiteServico(const QString &chave, int padraoMs)
{
    bool ok = false;
    const int valor = TRegistroWindows().LerTexto(chave).trimmed().toInt(&ok);
    return ok && valor > 0 ? valor : padraoMs;
}

quint16 PortaServico(const QString &chave, quint16 padrao)
{
    bool ok = false;
    const int valor = TRegistroWindows().LerTexto(chave).trimmed().toInt(&ok);
    // The range is tested on the int, before the cast: 70000 would otherwise wrap to port 4464.
    return ok && valor > 0 && valor <= 65535 ? quint16(valor) : padrao;
}

QString HostServidorBanco()
{
    QString host;
    if (TBancoDados *b = TControleTransacao::ObterDatabase(); b && b->conectado()) host = b->parametro("host").trimmed();
    // a socket folder (or a list of hosts) is no TCP address
    if (host.isEmpty() || host.startsWith(u'/') || host.contains(u',')) return QStringLiteral("127.0.0.1");
    return host;
}
