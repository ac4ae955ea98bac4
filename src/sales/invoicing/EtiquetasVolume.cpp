/*
 * Turns an invoice into the text rows of its volume labels. The fields that are the same on each
 * label (number, trade name, street, district, city) are read once, widened to a full row where
 * they repeat, and the row loop then adds just the running volume counter. The volume count
 * decides how many rows come out, and the labels per row, normally taken from the label layout,
 * decide how wide each one is.
 */
#include "sales/invoicing/EtiquetasVolume.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"

#include <QString>

namespace {

// The field fitted to a label's 56 columns, repeated for the c labels of a row.
QString linhaEtiquetas(const QString &campo, int c)
{
    // Fixed-width fields keep the labels of a row in line: with c = 3 the row is 3 x 56 = 168
    // columns.
    const QString um = AlinharTexto(campo, 56, QStringLiteral("e"), true);
    QString linha;
    for (int i = 0; i < c; ++i) linha += um;
    return linha;
}

} // namespace

int VolumesNota(int nfcod)
{
    // With both columns null the result is 0, and the invoice then gets no label rows.
    return ValorInteiro(SelecionarValor(QStringLiteral("select cast(case when (nfvol is null or nfvol = 0) then coalesce(nfnumvol, 0) else nfvol end "
                                                       "as integer) from nf where nfcod = :0"),
                                        nfcod));
}

int EtiquetasPorLinhaLayout(int layout)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select confgetiqce from confgetiq where confgetiqid=:0"), layout));
}

QByteArray MontarEtiquetasVolume(int nfcod, int c, bool primeira, bool paraImpressora)
{
    // The row loop below advances by c, so with c = 0 it would never end.
    if (c < 1) throw Excecao(QStringLiteral("Informe um layout de etiqueta com a quantidade de etiquetas por linha."));
    // Two columns come back as one list; value() gives an empty variant instead of failing when
    // the invoice is not found.
    const QVariantList nf = SelecionarValor(QStringLiteral("select nfnum, nfparcod from nf where nfcod = :0"), nfcod).toList();
    const QVariant parceiro = nf.value(1);
    const int n = VolumesNota(nfcod);
    // The number is padded to six digits, 1234 becoming 001234; a longer one is kept whole.
    const QString a = linhaEtiquetas(QStringLiteral("NOTA FISCAL: ") + QStringLiteral("%1").arg(ValorInteiro(nf.value(0)), 6, 10, QLatin1Char('0')), c);
    const QString b = linhaEtiquetas(ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod =:0"), parceiro)), c);
    const QString rua = linhaEtiquetas(ValorTexto(SelecionarValor(QStringLiteral("select cliruaent from cli where cliparcod =:0"), parceiro)), c);
    const QString bairro = ValorTexto(SelecionarValor(QStringLiteral("select clibaient from cli where cliparcod =:0"), parceiro));
    const QString cidade = ValorTexto(SelecionarValor(QStringLiteral("select cast((mundes||'-'||munufsigla)as varchar(254))as endereco from cli "
                                                                     "join mun on climuncodent = muncod and cliparcod =:0"),
                                                      parceiro));
    QByteArray dados;
    if (paraImpressora) dados += QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1bO\x1b" "0\x1bJ\x02", 13);
    // Latin-1 writes one byte per character, which keeps the 56-column fields aligned on paper;
    // UTF-8 would widen accented names.
    const auto linha = [&dados](const QString &t) { dados += t.toLatin1() + "\r\n"; };
    // SO, the ESC/P code for double-width text, lasts only to the end of its line, so it is
    // repeated on each line that needs it.
    const QString so(QChar(14));
    int etiqueta = 1;
    // 5 volumes with 2 labels per row give t = 0, 2, 4: three rows, six labels.
    for (int t = 0; t < n; t += c) {
        QString contador;
        for (int i = 0; i < c; ++i)
            contador += AlinharTexto(QString::number(etiqueta++) + QStringLiteral(" de ") + QString::number(n) + QStringLiteral(" Volume(s)"), 56,
                                     QStringLiteral("e"), true);
        // The first-print row has six lines, with district and city sharing one; the other rows
        // have eight. A line added to or taken from either branch shifts the labels that follow.
        if (primeira) {
            linha(so + a);
            linha(b);
            linha(rua);
            linha(linhaEtiquetas(bairro + QLatin1Char(' ') + cidade, c));
            linha(contador);
            linha(QString(c, QLatin1Char(' ')));
            primeira = false;   // the first row only
        } else {
            linha(so + a);
            linha(b);
            linha(rua);
            linha(linhaEtiquetas(bairro, c));
            linha(so + linhaEtiquetas(cidade, c));
            linha(contador);
            linha(QString());
            linha(QString());
        }
    }
    return dados;
}
