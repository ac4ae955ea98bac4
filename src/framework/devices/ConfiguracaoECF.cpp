/*
 * Turns the printer settings kept as text into typed values, falling back to defaults instead of
 * failing, and answers the names and speeds that go with them.
 */
#include "framework/devices/ConfiguracaoECF.h"

TConfiguracaoECF ConfiguracaoECFDeTextos(const QString &porta, const QString &tipo, const QString &velocidade)
{
    TConfiguracaoECF c;
    c.porta = porta.trimmed();
    bool ok = false;
    const int t = tipo.trimmed().toInt(&ok);
    // "1" gives Bematech; "0", "7" and "abc" all give Daruma.
    c.modelo = ok && t == int(TModeloECF::Bematech) ? TModeloECF::Bematech : TModeloECF::Daruma;
    // This overwrites ok, so an unreadable type does not affect the speed.
    const int v = velocidade.trimmed().toInt(&ok);
    c.velocidade = ok ? v : 0;
    return c;
}

QString MarcaModeloECF(TModeloECF modelo)
{
    return modelo == TModeloECF::Bematech ? QStringLiteral("BEMATECH") : QStringLiteral("DARUMA");
}

QString NomeModeloECF(TModeloECF modelo)
{
    return modelo == TModeloECF::Bematech ? QStringLiteral("MP-4000 TH FI") : QStringLiteral("FS700 MACH 2");
}

bool VelocidadeValidaECF(int velocidade)
{
    for (int v : {0, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        if (velocidade == v) return true;
    return false;
}
