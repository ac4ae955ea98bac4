/*
 * Turns prorogated purchase invoices into fixed-width Latin-1 pages. SQLNotasProrrogadas builds
 * the query that lists the invoices, CarregarCartaProrrogacao turns the key of one of them into a
 * filled letter, and TextoCartasProrrogacao renders a list of such letters. The rendered lines of
 * one run go through a single TContadorPaginaCarta, whose line count decides the page breaks. The
 * bytes of InicioCartasProrrogacao are not part of that text and have to be sent ahead of it.
 */
#include "finance/cash/CartaProrrogacao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/text/FormulaSelecao.h"

namespace {

// Collects the output and counts the lines since the last form feed, from 0 to 62. Text has to
// enter through linha, one printed line per call: a line break inside the text would be counted as
// nothing and shift the page breaks.
class TContadorPaginaCarta {
public:
    void linha(const QString &texto)
    {
        // The test comes before the write, so a letter of exactly 62 lines gets only the form feed
        // of fimCarta and no blank page after it.
        if (m_linhas == 62) {
            m_saida += '\f';
            m_linhas = 0;
        }
        m_saida += texto.toLatin1() + "\r\n";
        ++m_linhas;
    }
    void fimCarta()
    {
        m_saida += '\f';
        m_linhas = 0;
    }
    QByteArray saida() const { return m_saida; }

private:
    QByteArray m_saida;
    int m_linhas = 0;
};

QString DataCarta(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
// Pads but never cuts (the false): a text longer than its column stays whole and pushes the
// columns after it to the right.
QString ColunaCarta(const QString &t, int largura) { return t.leftJustified(largura, QLatin1Char(' '), false); }

} // namespace

// The length 9 is given because the third byte is zero and a plain C string would end there. The
// literal is split before "2" because the compiler would otherwise read that digit as part of the
// hexadecimal escape.
QByteArray InicioCartasProrrogacao() { return QByteArray("\x1bx\x00\x1bM\x1b\x12\x1b" "2", 9); }

// A letter takes 35 fixed lines plus one per instalment, so up to 27 instalments fit on one page;
// with 28, the last signature line falls on a second page. Lines added to the text lower that
// limit. An empty list gives an empty result.
QByteArray TextoCartasProrrogacao(const QList<TCartaProrrogacao> &cartas, const QDate &data, const QString &telefone)
{
    TContadorPaginaCarta p;
    for (const TCartaProrrogacao &c : cartas) {
        p.linha(ColunaCarta(QStringLiteral("Carta de prorrogacao de vencimento"), 75) + DataCarta(data).rightJustified(20, QLatin1Char(' ')));
        p.linha({});
        p.linha({});
        p.linha(QStringLiteral("AO"));
        p.linha(c.fornecedor.trimmed());
        p.linha(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(c.cnpjcpf.trimmed()));
        p.linha(QStringLiteral("AT. : DEPTO. CONTAS A RECEBER"));
        for (const char *l : {"", "", "Prezado Senhor,", "", "", "",
                              "        Comunicamos que as mercadorias referentes a(s) Nota(s) Fiscal(is) abaixo descrita(s),",
                              "ultrapassou(aram) o prazo negociado para chegada. Portanto, fica(m) a(s) data(s) de pagamento",
                              "prorrogada(s).", ""})
            p.linha(QString::fromLatin1(l));
        // The widths add up to 95, like the title line above (75 + 20). The instalment rows below
        // repeat the same widths, so a change here has to be made there too.
        p.linha(ColunaCarta(QStringLiteral("NR.NF."), 9) + ColunaCarta(QStringLiteral("Serie"), 7) + ColunaCarta(QStringLiteral("DT.EMISSAO"), 12) +
                ColunaCarta(QStringLiteral("DT.SAIDA"), 12) + ColunaCarta(QStringLiteral("DT.ENT."), 12) + ColunaCarta(QStringLiteral("DT.VENC."), 12) +
                ColunaCarta(QStringLiteral("DT.VENC.PRORR."), 16) + ColunaCarta(QStringLiteral("VALOR"), 15));
        for (const TParcelaProrrogada &q : c.parcelas)
            p.linha(ColunaCarta(QString::number(q.numero), 9) + ColunaCarta(q.serie.trimmed(), 7) + ColunaCarta(DataCarta(q.emissao), 12) +
                    ColunaCarta(DataCarta(q.saida), 12) + ColunaCarta(DataCarta(q.entrada), 12) + ColunaCarta(DataCarta(q.vencimentoAnterior), 12) +
                    ColunaCarta(DataCarta(q.vencimentoProrrogado), 16) + ColunaCarta(q.valor.paraTextoBR(2), 15));
        p.linha({});
        p.linha({});
        p.linha(QStringLiteral("Qualquer duvida, colocamos ao inteiro dispor de V. Sas., o nosso Depto. de CONTAS A PAGAR,"));
        p.linha(QStringLiteral("fone : ") + telefone.trimmed() + QLatin1Char('.'));
        p.linha({});
        p.linha({});
        p.linha(QStringLiteral("Na certeza de podermos contar com a especial atencao de V.Sas., aguardamos pronunciamento o"));
        p.linha(QStringLiteral("mais breve possivel."));
        for (int i = 0; i < 4; ++i) p.linha({});
        p.linha(QStringLiteral("Atenciosamente,"));
        p.linha({});
        p.linha({});
        p.linha(QStringLiteral("________________________________________________"));
        p.linha(QStringLiteral("________________________________________________"));
        p.fimCarta();
    }
    return p.saida();
}

TFiltroSQL SQLNotasProrrogadas(int empresa, const QDate &de, const QDate &ate, const QStringList &itensFormula)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select nfnum, nfserie, nfparcod, pardes, nfqtdediasp from nf join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod"
                           " where nfempparcod = :0 and opnfnat = 'E' and nfqtdediasp > 0 and cast(nfdlan as date) between :1 and :2");
    r.valores << empresa << de << ate;
    if (!itensFormula.isEmpty()) {
        // The 3 is the first free placeholder, after :0 to :2 above; the formula's values are
        // appended in the same order. Another fixed condition with a value would have to raise it.
        const TFiltroSQL formula = MontarFiltroSelecao(QStringLiteral("nfnum"), itensFormula, 3);
        r.sql += QStringLiteral(" and ") + formula.sql;
        r.valores += formula.valores;
    }
    r.sql += QStringLiteral(" order by nfnum");
    return r;
}

TCartaProrrogacao CarregarCartaProrrogacao(int empresa, int numero, const QString &serie, int fornecedor)
{
    TCartaProrrogacao carta;
    const auto par = AbrirConsulta(QStringLiteral("select pardes, parcnpjcpf from par where parcod = :0"), QVariant(fornecedor));
    // An unknown supplier is not an error: the letter comes back with an empty name and CNPJ.
    if (!par->vazia()) {
        carta.fornecedor = par->texto(QStringLiteral("pardes")).trimmed();
        carta.cnpjcpf = par->texto(QStringLiteral("parcnpjcpf")).trimmed();
    }
    // Each open instalment (status 'A') is paired with the 'D' one whose code it keeps in
    // cprpgcodo. Both joins are inner, so an instalment that replaced nothing is left out, and an
    // invoice without replaced instalments gives a letter with an empty list.
    const auto q = AbrirConsulta(
        QStringLiteral("select nfnum, nfserie, nfdemi, nfdsai, nfdlan, cprpg.cprpgdvenc, pr.cprpgdvenc as cprpgdvenco, cprpg.cprpgv"
                       " from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E'"
                       " join cpr on cprtipo = 'CPF' and cprempparcod = nfempparcod and cprparcod = nfparcod and cprdocnum = nfnum and cprdocserie = nfserie"
                       " join cprpg on cprpg.cprpgcprcod = cprcod and cprpg.cprpgcprempparcod = cprempparcod and cprpg.cprpgsta = 'A'"
                       " join cprpg pr on pr.cprpgcprcod = cprcod and pr.cprpgcprempparcod = cprempparcod and pr.cprpgsta = 'D'"
                       " and pr.cprpgcod = cprpg.cprpgcodo"
                       " where nfempparcod = :0 and nfnum = :1 and nfserie = :2 and nfparcod = :3 order by cprpg.cprpgcod"),
        {empresa, numero, serie, fornecedor});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TParcelaProrrogada p;
        p.numero = q->inteiro(QStringLiteral("nfnum"));
        p.serie = q->texto(QStringLiteral("nfserie")).trimmed();
        p.emissao = q->data(QStringLiteral("nfdemi"));
        p.saida = q->data(QStringLiteral("nfdsai"));
        p.entrada = q->data(QStringLiteral("nfdlan"));
        // The alias ending in "o" is the due date of the replaced instalment; the plain cprpgdvenc
        // is that of the open one, whose value is the one printed.
        p.vencimentoAnterior = q->data(QStringLiteral("cprpgdvenco"));
        p.vencimentoProrrogado = q->data(QStringLiteral("cprpgdvenc"));
        p.valor = q->decimal(QStringLiteral("cprpgv"));
        carta.parcelas << p;
    }
    return carta;
}
