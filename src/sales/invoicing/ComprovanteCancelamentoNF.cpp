/*
 * Builds the printable voucher of a cancelled invoice as raw printer bytes and sends it to a port.
 * MontarComprovanteCancelamentoNF reads the invoice, its customer and its receivable titles with
 * separate queries and writes them through one TTextoComprovante, whose line count puts each block
 * on its line. The printer set-up and the form feed go through bruto, which leaves that count
 * alone. ImprimirComprovanteCancelamentoNF builds first and sends afterwards; an empty result
 * tells it that there is nothing to print.
 */
#include "sales/invoicing/ComprovanteCancelamentoNF.h"

#include "framework/core/Decimal.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/TextoVariant.h"

#include <QDate>

namespace {

const char Esc = 0x1B;

// The voucher's lines, each with the left margin, counted so a line can be placed on a target
// line number (blank lines written until the count reaches it).
class TTextoComprovante {
public:
    void escrever(const QString &texto, int linhaAlvo = 0)
    {
        if (linhaAlvo > 0)
            while (m_linhas < linhaAlvo - 1) linha(QStringLiteral(" "));
        linha(texto);
    }
    void bruto(const QByteArray &b) { m_dados += b; }
    QByteArray dados() const { return m_dados; }

private:
    void linha(const QString &texto)
    {
        m_dados += QByteArray(8, ' ') + texto.toLatin1() + "\r\n";
        ++m_linhas;
    }
    QByteArray m_dados;
    int m_linhas = 0;
};

QString colunaComprovante(const QString &texto, int largura) { return AlinharTexto(texto, largura, QStringLiteral("e"), false); }
// Pads on the left with zeros and doesn't cut: 123 in width 7 gives 0000123, while a longer number
// stays whole.
QString zerosComprovante(const QVariant &v, int largura) { return QStringLiteral("%1").arg(ValorInteiro(v), largura, 10, QLatin1Char('0')); }
QString dataComprovante(const QVariant &v) { return TextoDataLista(v.toDate().startOfDay(), QStringLiteral("dd/MM/yyyy")); }

} // namespace

QByteArray MontarComprovanteCancelamentoNF(int nfcod)
{
    // The values are read by position below, so a new column belongs at the end of the select. An
    // invoice that isn't found leaves the list without values, and value(0) then gives an empty
    // variant that fails the status test.
    const QVariantList nf = SelecionarValor(QStringLiteral("select nfsta, nfnum, nfserie, nfdtemi, nfopnfcod, nfcarcod, nfparcod, nfempparcod "
                                                           "from nf where nfcod = :0"),
                                            nfcod)
                                .toList();
    if (ValorTexto(nf.value(0)).trimmed() != QLatin1String("EX")) return QByteArray();
    const QVariant numero = nf.value(1), serie = nf.value(2), parceiro = nf.value(6), empresa = nf.value(7);
    TTextoComprovante t;
    for (const char *seq : {"x\0", "P", "\x0F", "2", "O", "+B"}) {
        t.bruto(QByteArray(1, Esc));
        // The first entry ends in a zero byte, which the plain QByteArray constructor would take
        // as the end of the text, so its two bytes are given with their length.
        t.bruto(seq[0] == 'x' ? QByteArray("x\0", 2) : QByteArray(seq));
    }
    t.escrever(QStringLiteral("COMPROVANTE DE CANCELAMENTO DE NOTA FISCAL"), 1);
    t.escrever(QStringLiteral("NOTA: ") + colunaComprovante(zerosComprovante(numero, 7), 30) + QStringLiteral("SERIE: ") +
                   colunaComprovante(ValorTexto(serie), 25) + QStringLiteral("DATA DE EMISSAO: ") + colunaComprovante(dataComprovante(nf.value(3)), 30),
               2);
    t.escrever(QStringLiteral("OPERACAO : ") + ValorTexto(SelecionarValor(QStringLiteral("select opnfdes from opnf where opnfcod=:0"), nf.value(4))), 3);
    t.escrever(QStringLiteral("CARREGAMENTO: ") + colunaComprovante(zerosComprovante(nf.value(5), 7), 30), 4);
    const QVariantList cli = SelecionarValor(QStringLiteral("select pardes, parfan, parcnpjcpf, parierg, cliruaent, clibaient, mundes, munufsigla, "
                                                            "clicepent, clifoneent from par join cli on cliparcod = parcod "
                                                            "left join mun on climuncodent = muncod where parcod = :0"),
                                             parceiro)
                                 .toList();
    t.escrever(QString(QChar(Esc)) + QStringLiteral("2CLIENTE: ") + zerosComprovante(parceiro, 9) + QStringLiteral(" - ") + ValorTexto(cli.value(0)), 6);
    t.escrever(QStringLiteral("NOME FANTASIA: ") + ValorTexto(cli.value(1)));
    t.escrever(QStringLiteral("C.N.P.J./C.P.F.: ") + FormatarCPFCNPJ(ValorTexto(cli.value(2))) + QStringLiteral("       I.E.: ") +
               ValorTexto(cli.value(3)));
    t.escrever(QStringLiteral("ENDERECO: ") + ValorTexto(cli.value(4)) + QLatin1Char(' ') + ValorTexto(cli.value(5)));
    t.escrever(QStringLiteral("CIDADE: ") + ValorTexto(cli.value(6)) + QLatin1Char('-') + ValorTexto(cli.value(7)) + QStringLiteral("    CEP: ") +
               ValorTexto(cli.value(8)) + QStringLiteral("    FONE: ") + ValorTexto(cli.value(9)));
    // the instalments of the invoice's receivable titles: the titles linked to it, the ones its
    // cancellation cancelled (f_cancelar_nf), never another title that only shares its number
    const QString titulos = QStringLiteral(" cprtipo = 'CRC' and cprempparcod = :0 and cprnfcod = :1 ");
    // titulos is shared with the total further down, so the lines and the sum cover the same
    // titles. The left join keeps an instalment that has no tc row.
    const QString sqlParcelas = QStringLiteral("select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, coalesce(tcdes, ''), cprdevparcod from cpr "
                                               "join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod "
                                               "left join tc on tccod = cprpgtccod where") + titulos + QStringLiteral("order by cprcod, cprpgcod");
    const QVariantList chave{empresa, nfcod};
    // The debtor comes from the first instalment in the listing's own order and stands for the
    // whole voucher. Index 5 is the place of cprdevparcod in sqlParcelas.
    const QVariant devedor = SelecionarValor(sqlParcelas + QStringLiteral(" limit 1"), chave).toList().value(5);
    t.escrever(QStringLiteral("DEVEDOR: ") + zerosComprovante(devedor, 9) + QStringLiteral(" - ") +
                   ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod=:0"), devedor)),
               12);
    t.escrever(QStringLiteral("FATURAS CANCELADAS"), 14);
    const QString traco = RepetirCaractere(QLatin1Char('='), 127);
    t.escrever(traco);
    // The widths 15, 20, 20 and 40 are repeated in the instalment lines below; change both
    // together or the headings leave their columns.
    t.escrever(colunaComprovante(QStringLiteral("Fat."), 15) + colunaComprovante(QStringLiteral("Venc."), 20) +
                   colunaComprovante(QStringLiteral("Valor"), 20) + colunaComprovante(QStringLiteral("Cobranca"), 40),
               16);
    const auto parcelas = AbrirConsulta(sqlParcelas, chave);
    for (parcelas->primeiro(); !parcelas->eof(); parcelas->proximo())
        t.escrever(colunaComprovante(ValorTexto(parcelas->valor(0)) + QLatin1Char('-') + ValorTexto(parcelas->valor(1)), 15) +
                   colunaComprovante(dataComprovante(parcelas->valor(2)), 20) +
                   colunaComprovante(ValorDecimal(parcelas->valor(3)).paraTextoBR(2), 20) + colunaComprovante(ValorTexto(parcelas->valor(4)), 40));
    // Summed from the titles' cprvt, not from the instalments printed above; coalesce turns the
    // null sum of no titles into 0.
    const Decimal total = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(cprvt), 0) from cpr where") + titulos, chave));
    t.escrever(traco);
    t.escrever(QStringLiteral("Valor Total: ") + colunaComprovante(total.paraTextoBR(2), 15));
    t.escrever(QString());
    // Written raw: through escrever it would get a margin and a line end, and the next page would
    // begin one line lower.
    t.bruto("\x0C");
    return t.dados();
}

bool ImprimirComprovanteCancelamentoNF(int nfcod, const QString &porta)
{
    const QByteArray dados = MontarComprovanteCancelamentoNF(nfcod);
    if (dados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return false;
    }
    EnviarTextoImpressora(porta, dados, 1, QStringLiteral("Cancelamento NF"));
    return true;
}
