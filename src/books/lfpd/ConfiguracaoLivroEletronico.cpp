/*
 * Loads the settings of the book window through TRegistroWindows and stores them again under the
 * same names, so a key changed in one function must change in the other.
 */
#include "books/lfpd/ConfiguracaoLivroEletronico.h"

#include "framework/session/RegistroWindows.h"

TConfiguracaoLivroEletronico LerConfiguracaoLivroEletronico()
{
    TRegistroWindows r;
    TConfiguracaoLivroEletronico c;
    c.inicio = r.LerData(QStringLiteral("DtiSintegra"), QString()).date();
    const QString fim = QStringLiteral("DtfSintegra");
    // An unset last date takes the first; the check below does the same for a stored text that
    // yields no valid date.
    c.fim = r.LerTexto(fim).isEmpty() ? c.inicio : r.LerData(fim, QString()).date();
    if (!c.fim.isValid()) c.fim = c.inicio;
    c.especie = r.LerTexto(QStringLiteral("EspSintegra"));
    c.finalidade = r.LerTexto(QStringLiteral("FinSintegra")).isEmpty() ? 0 : r.LerInteiro(QStringLiteral("FinSintegra"));
    const QString mod = r.LerTexto(QStringLiteral("ModNFSintegra"));
    const QString modDev = r.LerTexto(QStringLiteral("ModNFdevSintegra"));
    // An empty stored model keeps the "01" set by the struct.
    if (!mod.isEmpty()) c.modeloNF = mod;
    if (!modDev.isEmpty()) c.modeloNFDev = modDev;
    c.pasta = r.LerTexto(QStringLiteral("DirSintegra"));
    return c;
}

void GravarConfiguracaoLivroEletronico(const TConfiguracaoLivroEletronico &c)
{
    TRegistroWindows r;
    // Only the day matters: it is stored at midnight and read back through date().
    r.GravarData(QStringLiteral("DtiSintegra"), QDateTime(c.inicio, QTime(0, 0)));
    r.GravarData(QStringLiteral("DtfSintegra"), QDateTime(c.fim, QTime(0, 0)));
    r.GravarTexto(QStringLiteral("EspSintegra"), c.especie);
    r.GravarInteiro(QStringLiteral("FinSintegra"), c.finalidade);
    r.GravarTexto(QStringLiteral("ModNFSintegra"), c.modeloNF);
    r.GravarTexto(QStringLiteral("ModNFdevSintegra"), c.modeloNFDev);
    r.GravarTexto(QStringLiteral("DirSintegra"), c.pasta);
    r.Fechar();
}
