/*
 * Writes the blocks of a control invoice as fixed-width text: references, customer, instalments,
 * item table and notes. The first two blocks begin at fixed line numbers, 1 to 7 and then 9, so
 * the references go before the customer. Later lines are passed with 0 and follow on, and the item
 * headings are placed from the current line counter. Each block is a separate function over the
 * same line writer, so a layout can choose and order the later ones. The item heading and the item
 * lines keep their column widths in separate places that must agree.
 */
#include "printing/invoice-layouts/BlocosNotaControle.h"

#include "framework/data/FormatoCampo.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"

namespace {
const QChar kEscControle(0x1B);
}

QString EsqControle(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("e"), cortar); }
QString DirControle(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("d"), cortar); }
QString CenControle(const QString &t, int w, bool cortar) { return AlinharTexto(t, w, QStringLiteral("c"), cortar); }
QString NumControle(const QString &formato, const Decimal &v) { return FormatarNumero(formato, v); }
// An invalid date gives an empty text, which the alignment helpers still pad, so the columns after
// it stay in place.
QString DataControle(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The time comes from the caller and is not read from the invoice. Codes are padded with zeros:
// order 123 prints as "0000123".
void EscreverReferenciasControle(const TNotaControle &n, const QTime &hora, TLinhasNotaTexto &l)
{
    l.linha(1, EsqControle(QStringLiteral("PEDIDO: ") + NumControle(QStringLiteral("0000000"), n.pedido), 30) + QStringLiteral("CONTROLE: ") +
                   NumControle(QStringLiteral("000000"), n.nfnum));
    l.linha(2, EsqControle(QStringLiteral("Op: ") + n.operacao + QStringLiteral("-") + n.operacaoDescricao, 40, true));
    l.linha(4, EsqControle(QStringLiteral("DATA DE EMISSAO: ") + DataControle(n.emissao), 30) + QStringLiteral("HORA: ") +
                   hora.toString(QStringLiteral("hh:mm:ss")));
    l.linha(5, EsqControle(QStringLiteral("CARREGAMENTO: ") + NumControle(QStringLiteral("0000000"), n.carregamento), 30) + QStringLiteral("PESO: ") +
                   NumControle(QStringLiteral("#,##0.00"), n.peso));
    l.linha(7, QStringLiteral("VENDEDOR: ") + n.vendedor + QStringLiteral(" - ") + n.vendedorFantasia);
}

void EscreverParteControle(const TNotaControle &n, const TOpcoesBlocosControle &o, TLinhasNotaTexto &l)
{
    // at 1/6 inch
    l.linha(9, QString(kEscControle) + QStringLiteral("2") + QStringLiteral("CLIENTE: ") + NumControle(QStringLiteral("000000000"), n.parceiro) +
                   QStringLiteral(" - ") + n.pardes);
    // Needs both the option and a nickname; otherwise no line is written and the lines below move
    // up.
    if (o.extrasCliente && !n.apelido.isEmpty()) l.linha(0, QStringLiteral("APELIDO: ") + n.apelido);
    l.linha(0, QStringLiteral("NOME FANTASIA: ") + n.fantasia);
    l.linha(0, QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(n.cnpj) + QStringLiteral("       I.E.: ") + n.ie);
    l.linha(0, QStringLiteral("ENDERECO: ") + n.rua + QStringLiteral(" ") + n.bairro);
    l.linha(0, QStringLiteral("CIDADE: ") + n.municipio + QStringLiteral("-") + n.uf + QStringLiteral("    CEP: ") + n.cep + QStringLiteral("    FONE: ") + n.fone);
    // The ESC 0 at the end closes the line spacing that ESC 2 set on the CLIENTE line; without it
    // the wider spacing would carry on into the blocks below.
    l.linha(0, QStringLiteral("LOCALIDADE: ") + n.localidade + QStringLiteral(" - ") + n.localidadeDescricao + QString(kEscControle) + QStringLiteral("0"));
    // This optional line comes after the spacing was already set back, and sends the same code
    // again at its own end.
    if (o.extrasCliente && !n.responsavelAbastecimento.isEmpty())
        l.linha(0, QStringLiteral("RESP. ABAST.: ") + n.responsavelAbastecimento + QString(kEscControle) + QStringLiteral("0"));
}

// The caller chooses the line of the title. The title and first separator are written even without
// instalments; the closing separator only follows a list.
void EscreverParcelasControle(const TNotaControle &n, TLinhasNotaTexto &l, int linha)
{
    l.linha(linha, QStringLiteral("COND. PAGAMENTO"));
    l.linha(0, SeparadorNotaTexto());
    // Leaves before asking for the lines, because LinhasParcelasControle gives one empty line for
    // an empty list.
    if (n.parcelas.isEmpty()) return;
    for (const QString &t : LinhasParcelasControle(n, 4)) l.linha(0, t);
    l.linha(0, SeparadorNotaTexto());
}

// Joins instalments into lines of porLinha each: with 4 per line, 5 instalments give a line of
// four and a line of one, while 4 give a full line and an empty one. A porLinha of zero or less is
// never reached, so they all go into one line.
QStringList LinhasParcelasControle(const TNotaControle &n, int porLinha)
{
    QStringList r;
    QString pendente;
    int naLinha = 0;
    for (const TParcelaNotaControle &p : n.parcelas) {
        // The gap goes only between instalments, so a line neither starts nor ends with it. Each
        // instalment is laid out in 34 columns: 11+4+11+8.
        if (naLinha > 0) pendente += QStringLiteral("        ");
        pendente += EsqControle(p.titulo + QStringLiteral("-") + p.parcela, 11, true) + CenControle(p.documento, 4, true) +
                    EsqControle(DataControle(p.vencimento), 11, true) + EsqControle(NumControle(QStringLiteral("#,##0.00"), p.valor), 8);
        if (++naLinha == porLinha) {
            r << pendente;
            pendente.clear();
            naLinha = 0;
        }
    }
    r << pendente;   // the pending line, empty after a full one
    return r;
}

// The widths here are repeated in LinhaItemControle: 12, the description, 9, 11, 11, 13, 13 and 6,
// or 75 columns plus the description. Change both together, and give the item lines the same
// description width and CFOP alignment as these options.
void EscreverCabecalhoItensControle(const TOpcoesBlocosControle &o, TLinhasNotaTexto &l)
{
    l.linha(l.contador() + 2, EsqControle(QStringLiteral("QUANTIDADE"), 12) + EsqControle(QStringLiteral("DESCRICAO"), o.larguraDescricao) +
                                  EsqControle(QStringLiteral("UNIDADE"), 9) + EsqControle(QStringLiteral("CODIGO"), 11) +
                                  EsqControle(QStringLiteral("REFERENCIA"), 11) + DirControle(QStringLiteral("PR.UNIT."), 13) +
                                  DirControle(QStringLiteral("PR.TOTAL"), 13) +
                                  (o.cfopCentrado ? CenControle(QStringLiteral("CFOP"), 6) : DirControle(QStringLiteral("CFOP"), 6)));
    l.linha(0, QString());
}

QString LinhaItemControle(const TItemNotaControle &i, int larguraDescricao, bool cfopCentrado, bool cortaDescricao)
{
    // The unit price is worked out from the line total and the quantity, not read from the item,
    // so it follows the total that is printed beside it.
    return EsqControle(NumControle(QStringLiteral("#,##0.00"), i.qtde), 12) + EsqControle(i.prodes, larguraDescricao, cortaDescricao) + EsqControle(i.un, 9) +
           EsqControle(NumControle(QStringLiteral("0000000"), i.procod), 11) + EsqControle(i.proref, 11) +
           DirControle(NumControle(QStringLiteral("#,##0.00"), UnitarioNotaControle(i.vt, i.qtde)), 13) +
           DirControle(NumControle(QStringLiteral("#,##0.00"), i.vt), 13) + (cfopCentrado ? CenControle(i.cfop, 6) : DirControle(i.cfop, 6));
}

void EscreverObservacaoControle(const TNotaControle &n, TLinhasNotaTexto &l)
{
    l.linha(0, QString());
    l.linha(0, QString());
    l.linha(0, QStringLiteral(" Observacao:"));
    l.linha(0, QString());
    // The notes are wrapped to 131 columns, and each resulting piece becomes a line of its own.
    for (const QString &s : QuebrarTexto(n.obs + QStringLiteral("\r\n"), 131, true, false)) l.linha(0, s);
}
