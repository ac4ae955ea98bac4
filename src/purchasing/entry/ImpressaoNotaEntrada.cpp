/*
 * Reads a saved entry invoice and puts it on paper, and links the entry window to the update
 * window. ImprimirNotaEntrada is the way in: it asks for the printer type, then either passes the
 * invoice code to the draft layout or loads the invoice with LerNotaEntradaImpressa and lets
 * DesenharNotaEntrada draw it. Reading and drawing meet in TNotaEntradaImpressa alone, so the
 * drawing runs no query. Both paths look the invoice up under the same conditions: the current
 * company, an entry operation and a status other than EX. AtualizarNotaEntrada stands apart and
 * works by filling another form's controls.
 */
#include "purchasing/entry/ImpressaoNotaEntrada.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "purchasing/entry/FormAtuEntr.h"
#include "shell/DespachoRotinas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

QString moedaImpressa(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// the entry invoice of the company, not deleted
const QString kSqlNotaEntradaExiste = QStringLiteral(
    "select nfcod from nf join opnf on opnfnat = 'E' and opnfcod = nfopnfcod and nfsta <> 'EX' where nfcod = :0 and nfempparcod = :1 limit 1");

} // namespace

// Gathers the page in one pass: header, company, party, items, instalments, other documents. Only
// a missing header ends the reading early; a company or party without a register row just leaves
// its texts empty.
TNotaEntradaImpressa LerNotaEntradaImpressa(int nfcod)
{
    TNotaEntradaImpressa n;
    auto c = AbrirConsulta(
        QStringLiteral("select nfcod, nfnum, nfserie, nfdtemi, nfdtsai, nftipofrete, nfopnfcod, opnfdes, nfparcod, nfcadusuparcod, nfvlpro, nfbcicms, "
                       "nfvlicms, nfbcicmsst, nfvlicmsst, nfvlfrete, nfvlseguro, nfvldesc, nfvlipi, nfvloutrasdesp, nfvl "
                       "from nf join opnf on opnfnat = 'E' and opnfcod = nfopnfcod and nfsta <> 'EX' where nfcod = :0 and nfempparcod = :1"),
        {nfcod, EmpresaAtual});
    if (c->vazia()) return n;
    // Set only once the header row is known to exist, so zero is the sign of "not found" that
    // ImprimirNotaEntrada tests.
    n.Codigo = nfcod;
    n.Numero = c->inteiro(QStringLiteral("nfnum"));
    n.Serie = c->texto(QStringLiteral("nfserie")).trimmed();
    n.Emissao = c->valor(QStringLiteral("nfdtemi")).toDate();
    n.Saida = c->valor(QStringLiteral("nfdtsai")).toDate();
    // Only the code C prints as CIF; any other content, a blank included, prints as FOB.
    n.TipoFrete = c->texto(QStringLiteral("nftipofrete")).trimmed() == QLatin1String("C") ? QStringLiteral("CIF") : QStringLiteral("FOB");
    n.Operacao = c->texto(QStringLiteral("nfopnfcod")) + QStringLiteral(" - ") + c->texto(QStringLiteral("opnfdes"));
    const auto d = [&c](const char *col) { return c->decimal(QLatin1String(col)); };
    n.VlProdutos = d("nfvlpro");
    n.BCICMS = d("nfbcicms");
    n.VlICMS = d("nfvlicms");
    n.BCST = d("nfbcicmsst");
    n.VlST = d("nfvlicmsst");
    n.Frete = d("nfvlfrete");
    n.Seguro = d("nfvlseguro");
    n.Desconto = d("nfvldesc");
    n.IPI = d("nfvlipi");
    n.Outras = d("nfvloutrasdesp");
    n.Total = d("nfvl");
    const int parceiro = c->inteiro(QStringLiteral("nfparcod"));
    // The join with fun means a name comes back only when the party that entered the invoice is
    // also an employee.
    n.Lancou = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join fun on funparcod = parcod and parcod = :0"),
                                          c->inteiro(QStringLiteral("nfcadusuparcod"))));
    // the company
    auto e = AbrirConsulta(QStringLiteral("select pardes, parcnpjcpf, parierg, parrua, parbai, mundes, munufsigla, parcep, parfone, parfax "
                                          "from par left join mun on parmuncod = muncod where parcod = :0"),
                           EmpresaAtual);
    if (!e->vazia()) {
        n.Trevalin1 = e->texto(QStringLiteral("pardes"));
        n.Trevalin2 = QStringLiteral("CNPJ:") + FormatarCPFCNPJ(e->texto(QStringLiteral("parcnpjcpf"))) + QStringLiteral("  Inscr.Est.:") +
                      e->texto(QStringLiteral("parierg"));
        n.Trevalin3 = e->texto(QStringLiteral("parrua")) + QStringLiteral(", ") + e->texto(QStringLiteral("parbai")) + QStringLiteral(", ") +
                      e->texto(QStringLiteral("mundes")) + u'-' + e->texto(QStringLiteral("munufsigla"));
        n.Trevalin4 = e->texto(QStringLiteral("parcep")) + QStringLiteral(" Fone: ") + e->texto(QStringLiteral("parfone")) + QStringLiteral(", Fax: ") +
                      e->texto(QStringLiteral("parfax"));
        // The date is the server's current one, not the invoice's, so a reprint shows the day it
        // was printed. The quoted 'de' are literal words in Qt's date format, and the Brazilian
        // locale gives the month its Portuguese name.
        n.Data = e->texto(QStringLiteral("mundes")) +
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(DataHoraServidor().date(), QStringLiteral(", dd 'de' MMMM 'de' yyyy"));
    }
    // the party: a customer's delivery address, any other party's main one
    auto p = AbrirConsulta(
        QStringLiteral("select pardes, parfan, parcnpjcpf, parierg, "
                       "case when cliparcod is not null then cliruaent else parrua end as rua, "
                       "case when cliparcod is not null then clibaient else parbai end as bai, "
                       "coalesce(me.mundes, mp.mundes) as mun, coalesce(me.munufsigla, mp.munufsigla) as uf, "
                       "case when cliparcod is not null then clicepent else parcep end as cep, "
                       "case when cliparcod is not null then clifoneent else parfone end as fone, "
                       "case when cliparcod is not null then clifaxent else parfax end as fax "
                       "from par left join cli on cliparcod = parcod left join mun mp on mp.muncod = parmuncod "
                       "left join mun me on me.muncod = climuncodent where parcod = :0"),
        parceiro);
    // The query picks the address by the existence of a customer row, not field by field: a
    // customer with an empty delivery street prints an empty street. City and state are different,
    // as coalesce falls back to the main city when the delivery city is not found.
    if (!p->vazia()) {
        n.EntRazao = p->texto(QStringLiteral("pardes"));
        n.EntFantasia = p->texto(QStringLiteral("parfan"));
        n.EntCNPJ = FormatarCPFCNPJ(p->texto(QStringLiteral("parcnpjcpf")));
        n.EntIE = p->texto(QStringLiteral("parierg"));
        n.EntRua = p->texto(QStringLiteral("rua"));
        n.EntBai = p->texto(QStringLiteral("bai"));
        n.EntMun = p->texto(QStringLiteral("mun")) + u'-' + p->texto(QStringLiteral("uf")) + QStringLiteral("  CEP:") + p->texto(QStringLiteral("cep"));
        n.EntFone = p->texto(QStringLiteral("fone"));
        n.EntFax = p->texto(QStringLiteral("fax"));
    }
    // The inner join with pro leaves out an item whose product is not registered. The order by
    // sequence, then product, keeps the printed order stable when sequences repeat or are empty.
    auto i = AbrirConsulta(QStringLiteral("select nfiprocod, prodes, nfiuvedes, nfiqtde, nfivlunit, nfivl, nfivlipi, nficfopcod from nfi "
                                          "join pro on procod = nfiprocod where nfinfcod = :0 order by nfiseq, nfiprocod"),
                           nfcod);
    for (i->primeiro(); !i->eof(); i->proximo())
        n.Itens << TNotaEntradaImpressa::Item{i->inteiro(QStringLiteral("nfiprocod")), i->texto(QStringLiteral("prodes")),
                                              i->texto(QStringLiteral("nfiuvedes")),    i->decimal(QStringLiteral("nfiqtde")),
                                              i->decimal(QStringLiteral("nfivlunit")),  i->decimal(QStringLiteral("nfivl")),
                                              i->decimal(QStringLiteral("nfivlipi")),   i->inteiro(QStringLiteral("nficfopcod"))};
    // Only payables of type CPF made for this invoice in this company count, without the
    // instalments of status D or X. The left join keeps an instalment that has no charge type; its
    // Cobranca is then empty.
    auto g = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgv, tcdes from cpr join cprpg on cprpgcprcod = cprcod "
                                          "and cprpgcprempparcod = cprempparcod left join tc on tccod = cprpgtccod "
                                          "where cprnfcod = :0 and cprempparcod = :1 and cprtipo = 'CPF' and cprpgsta not in ('D','X') order by cprpgcod"),
                           {nfcod, EmpresaAtual});
    for (g->primeiro(); !g->eof(); g->proximo())
        n.Parcelas << TNotaEntradaImpressa::Parcela{g->inteiro(QStringLiteral("cprpgcod")), g->valor(QStringLiteral("cprpgdvenc")).toDate(),
                                                    g->decimal(QStringLiteral("cprpgv")), g->texto(QStringLiteral("tcdes"))};
    // The supplier is left joined too, so a document whose supplier is not registered still prints
    // with its number and value.
    auto o = AbrirConsulta(QStringLiteral("select nfodnum, nfodserie, pardes, nfodvc from nfod left join par on parcod = nfodforparcod "
                                          "where nfodnfcod = :0 order by nfodnum"),
                           nfcod);
    for (o->primeiro(); !o->eof(); o->proximo())
        n.Documentos << TNotaEntradaImpressa::Documento{o->inteiro(QStringLiteral("nfodnum")), o->texto(QStringLiteral("nfodserie")),
                                                        o->texto(QStringLiteral("pardes")), o->decimal(QStringLiteral("nfodvc"))};
    return n;
}

// Draws from top to bottom, with p.linha as the running position. Texts lie between 1 and 20
// across and start at 1.5 down, which fits a portrait A4 sheet of 21 by 29.7 cm. The limit has to
// be set before the first call of quebra, which asks the page whether it was passed.
void DesenharNotaEntrada(TPaginaDesenhada &p, const TNotaEntradaImpressa &n)
{
    p.linha = 1.5;
    p.limite = 27.5;
    p.definirFonte(QStringLiteral("Arial"), 12);
    p.imprimir(n.Trevalin1, 1, true);
    p.definirFonte(QStringLiteral("Arial"), 8);
    for (const QString &t : {n.Trevalin2, n.Trevalin3, n.Trevalin4}) p.imprimir(t, 1);
    p.regua(1, 20);
    p.definirFonte(QStringLiteral("Arial"), 11);
    p.imprimir(QStringLiteral("NOTA FISCAL DE ENTRADA Nº %1 - Série %2").arg(n.Numero).arg(n.Serie), 10.5, true, true, u'c');
    p.definirFonte(QStringLiteral("Arial"), 8);
    // With false as the fourth argument the next text stays on the same line; the last text of a
    // line leaves it at true and moves down. A new column must follow this, or the row splits in
    // two.
    p.imprimir(QStringLiteral("Operação: ") + n.Operacao, 1, false, false);
    p.imprimir(QStringLiteral("Frete: ") + n.TipoFrete, 15);
    p.imprimir(QStringLiteral("Emissão: ") + n.Emissao.toString(QStringLiteral("dd/MM/yyyy")), 1, false, false);
    p.imprimir(QStringLiteral("Saída: ") + n.Saida.toString(QStringLiteral("dd/MM/yyyy")), 6);
    p.regua(1, 20);
    p.imprimir(n.EntRazao + (n.EntFantasia.isEmpty() ? QString() : QStringLiteral(" (") + n.EntFantasia + u')'), 1, true);
    p.imprimir(QStringLiteral("CNPJ: ") + n.EntCNPJ + QStringLiteral("   I.E.: ") + n.EntIE, 1);
    p.imprimir(n.EntRua + QStringLiteral(", ") + n.EntBai + QStringLiteral(" - ") + n.EntMun, 1);
    p.imprimir(QStringLiteral("Fone: ") + n.EntFone + QStringLiteral("   Fax: ") + n.EntFax, 1);
    p.regua(1, 20);
    // A lambda because the titles are drawn again at the top of each page the items run on to. Its
    // positions and alignments must match those in the item loop below, column by column.
    const auto cabecalhoItens = [&p] {
        p.imprimir(QStringLiteral("Código"), 1, true, false);
        p.imprimir(QStringLiteral("Produto"), 2.6, true, false);
        p.imprimir(QStringLiteral("Embalagem"), 9.5, true, false);
        p.imprimir(QStringLiteral("CFOP"), 12.2, true, false);
        p.imprimir(QStringLiteral("Qtde"), 14.3, true, false, u'd');
        p.imprimir(QStringLiteral("Unitário"), 16.6, true, false, u'd');
        p.imprimir(QStringLiteral("IPI"), 18.2, true, false, u'd');
        p.imprimir(QStringLiteral("Valor"), 20, true, true, u'd');
    };
    cabecalhoItens();
    // Called before a row is drawn, so a row is not split between pages. It starts the page,
    // advances the page number by hand and returns to the top margin. The empty function given
    // together with false is never called; calling it would throw.
    const auto quebra = [&p](bool itens, const std::function<void()> &cabecalho) {
        if (!p.alemDoLimite()) return;
        p.novaPagina();
        ++p.pagina;
        p.linha = 1.5;
        if (itens) cabecalho();
    };
    for (const auto &i : n.Itens) {
        quebra(true, cabecalhoItens);
        p.imprimir(QString::number(i.Produto), 1, false, false);
        // The cuts at 40 and 16 characters keep a long description or packaging from running into
        // the next column.
        p.imprimir(i.Descricao.left(40), 2.6, false, false);
        p.imprimir(i.Embalagem.left(16), 9.5, false, false);
        // An item without CFOP holds zero, which prints as a blank rather than as 0.
        p.imprimir(i.CFOP > 0 ? QString::number(i.CFOP) : QString(), 12.2, false, false);
        p.imprimir(FormatarNumero(QStringLiteral("#,##0.####"), i.Qtde), 14.3, false, false, u'd');
        p.imprimir(moedaImpressa(i.Unitario), 16.6, false, false, u'd');
        p.imprimir(moedaImpressa(i.IPI), 18.2, false, false, u'd');
        p.imprimir(moedaImpressa(i.Valor), 20, false, true, u'd');
    }
    p.regua(1, 20);
    // The order of this table is the printed order. The last entry is special: it alone is drawn
    // with the emphasis flag and it closes its row, so the invoice total has to stay at the end.
    const struct {
        const char *rotulo;
        Decimal valor;
    } totais[] = {{"Vl. Produtos", n.VlProdutos}, {"BC ICMS", n.BCICMS}, {"Vl. ICMS", n.VlICMS}, {"BC ICMS ST", n.BCST},
                  {"Vl. ICMS ST", n.VlST},        {"Frete", n.Frete},    {"Seguro", n.Seguro},    {"Desconto", n.Desconto},
                  {"IPI", n.IPI},                 {"Outras Desp.", n.Outras}, {"Total da Nota", n.Total}};
    int k = 0;
    for (const auto &t : totais) {
        quebra(false, {});
        // Four totals to a row, 4.8 apart: k = 5 gives 1 + 1 * 4.8 = 5.8, the second column of the
        // second row.
        const double x = 1 + (k % 4) * 4.8;
        // A row ends at its fourth total or at the last one. The eleven entries make rows of four,
        // four and three, closed at k = 3, 7 and 10.
        const bool fim = k % 4 == 3 || k == int(std::size(totais)) - 1;
        p.imprimir(QString::fromUtf8(t.rotulo) + QStringLiteral(": ") + moedaImpressa(t.valor), x, k == int(std::size(totais)) - 1, fim);
        ++k;
    }
    if (!n.Parcelas.isEmpty()) {
        p.linhaEmBranco();
        p.imprimir(QStringLiteral("Parcelas"), 1, true);
        // Instalments that run on to a new page continue there without the title, since quebra
        // gets false.
        for (const auto &g : n.Parcelas) {
            quebra(false, {});
            p.imprimir(QString::number(g.Numero), 1, false, false);
            p.imprimir(g.Vencimento.toString(QStringLiteral("dd/MM/yyyy")), 2, false, false);
            p.imprimir(moedaImpressa(g.Valor), 7, false, false, u'd');
            p.imprimir(g.Cobranca, 7.5);
        }
    }
    if (!n.Documentos.isEmpty()) {
        p.linhaEmBranco();
        p.imprimir(QStringLiteral("Outros Documentos"), 1, true);
        for (const auto &o : n.Documentos) {
            quebra(false, {});
            p.imprimir(QString::number(o.Numero) + u'/' + o.Serie, 1, false, false);
            p.imprimir(o.Fornecedor, 3.5, false, false);
            p.imprimir(moedaImpressa(o.Valor), 20, false, true, u'd');
        }
    }
    p.linhaEmBranco();
    p.imprimir(n.Data, 1);
    p.imprimir(QStringLiteral("Lançado por: ") + n.Lancou, 1);
}

// Checks the invoice itself because it can be called with any code. The result is true only when
// the draft routine reports more than zero printed.
bool ImprimirNotaEntradaMatricial(int nfcod, const QString &impressora)
{
    if (!ExisteRegistro(kSqlNotaEntradaExiste, {nfcod, EmpresaAtual})) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return false;
    }
    return ImprimirRascunhoNF(EmpresaAtual, {nfcod}, impressora, true, false) > 0;
}

void ImprimirNotaEntrada(int nfcod)
{
    QString tipo;
    if (!EscolherTipoImpressora(tipo)) return;
    if (tipo == QLatin1String("MATRICIAL")) {
        const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
        const QVariant escolha = SelecionarImpressora(QString(), login.toUpper() + QStringLiteral(",n prepare a impressora:"));
        // An invalid answer means no printer was chosen; the function ends before the wait window
        // opens.
        if (!escolha.isValid()) return;
        MostrarAguarde(agImprimindo);
        // The destructor closes the wait window on every way out of this block, an exception from
        // the printing included.
        struct Fechar {
            ~Fechar() { FecharAguarde(); }
        } fechar;
        // value(0) gives an empty name instead of failing when the answer holds an empty list.
        ImprimirNotaEntradaMatricial(nfcod, escolha.toList().value(0).toString());
        return;
    }
    const TNotaEntradaImpressa nota = LerNotaEntradaImpressa(nfcod);
    if (nota.Codigo == 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // The page function holds the local nota by reference, so the drawing must be over before
    // ExecutarRvSystemA4 returns. If the preview ever keeps the function for later, capture nota
    // by value.
    ExecutarRvSystemA4(QStringLiteral("Nota Fiscal"), QPageLayout::Portrait, [&nota](TPaginaDesenhada &p) { DesenharNotaEntrada(p, nota); });
}

// Goes on in steps that each may end it: a code, the status, the user's answer, the opened window.
void AtualizarNotaEntrada(int nfcod)
{
    if (nfcod <= 0) {
        MostrarMensagem(QStringLiteral("Selecione uma NFe."), tmAdvertencia);
        return;
    }
    const QString status = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)).trimmed();
    if (status == QLatin1String("SA")) {
        MostrarMensagem(QStringLiteral("NFe já atualizada anteriormente."), tmAdvertencia);
        return;
    }
    // Only status NA goes on to the question. Any other status apart from SA ends here without a
    // message.
    if (status != QLatin1String("NA")) return;
    if (MostrarMensagem(QStringLiteral("Deseja abrir a rotina de atualização de NFe?"), tmConfirmacao) != mrYes) return;
    // Opening by key can fail, and the form pointer can still be null after it; both are tested
    // before the controls are touched.
    if (!AbrirRotinaPorChave(QStringLiteral("formatuentr")) || !FormAtuEntr) return;
    // The date option and the supplier are filled before the click, because the click starts the
    // selection that is to use them.
    FormAtuEntr->cbQualquerdata->setChecked(true);
    FormAtuEntr->EditForCod->setText(ValorTexto(SelecionarValor(QStringLiteral("select nfparcod from nf where nfcod = :0"), nfcod)));
    FormAtuEntr->tbSelecionar->click();
}
