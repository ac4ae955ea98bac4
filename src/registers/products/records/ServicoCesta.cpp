/*
 * Reads, checks and saves basic-basket kits, each made of a product record and its item rows in
 * cbi. Salvar checks everything it can before opening the transaction, then registers or renames
 * the product and rewrites the items. A new kit is first filled from the company's defaults in
 * confcb, handed to ServicoProduto, and completed with two updates that need its new code.
 * Refusals are raised as Excecao with the text for the user.
 */
#include "registers/products/records/ServicoCesta.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ServicoProduto.h"

#include <QRegularExpression>

namespace {

const QString kItemCesta = QStringLiteral(
    "select prodes from pro join est on estprocod = procod join app on appcod = estappcod and appsigla = 'RE' "
    "join marcas on marcascod = promarcascod join uve on uveprocod = procod and uvetipo = 'P' where procod = :0 and estempparcod = :1 limit 1");

// The company's kit defaults; a company without them makes no kit.
Produto produtoDaConfiguracao(const QString &descricao)
{
    // The columns are read by position below, from 0 to 14, so a change in the select list has to
    // be carried to those indexes.
    const auto c = AbrirConsulta(QStringLiteral(
        "select confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, confcbpromarcascod, confcbproncm, confcbuvedes, "
        "confcbuveun, confcbuvemult, confcbuvedivunit, confcbestappcod, confcbestcecod, contcbfpeforparcod, contcbestdispven, "
        "contcbestdispfv from confcb where confcbempparcod = :0"),
        EmpresaAtual);
    if (c->eof()) throw Excecao(QStringLiteral("A empresa não possui a configuração de Cesta Básica. Informe-a antes de montar a cesta."));
    Produto p;
    p.prodes = descricao;
    p.prodeppcod = ValorInteiro(c->valor(0));
    DadosCompletosProduto d;
    d.prosecpcod = ValorInteiro(c->valor(1));
    d.procatcod = ValorInteiro(c->valor(2));
    d.proscatcod = ValorInteiro(c->valor(3));
    p.completo = d;
    p.promarcascod = ValorInteiro(c->valor(4));
    p.proncm = ValorTexto(c->valor(5)).trimmed();
    p.protipo = QStringLiteral("CB");
    // Refused here, before anything is written, so that no kit is registered with these fields
    // blank.
    if (p.prodeppcod <= 0 || p.promarcascod <= 0 || p.proncm.isEmpty())
        throw Excecao(QStringLiteral("A configuração de Cesta Básica da empresa não informa o Departamento, a Marca e o NCM da cesta."));
    EmbalagemProduto e;
    e.uvedes = ValorTexto(c->valor(6));
    e.uveun = ValorTexto(c->valor(7));
    // A multiplier or divisor below 1 counts as 1: 0 becomes 1, while 12 stays 12.
    e.uvemult = Decimal(qMax(1, ValorInteiro(c->valor(8))));
    e.uvedivunit = Decimal(qMax(1, ValorInteiro(c->valor(9))));
    e.uvevolume = Decimal(1);
    e.uvetipo = QStringLiteral("P");
    e.uvedispven = e.uvedispfv = QStringLiteral("S");
    if (e.uvedes.trimmed().isEmpty()) e.uvedes = QStringLiteral("CESTA");
    p.embalagens << e;
    p.estoque.estappcod = ValorInteiro(c->valor(10));
    p.estoque.estcecod = ValorInteiro(c->valor(11));
    FornecedorProduto f;
    f.fpeforparcod = ValorInteiro(c->valor(12));
    f.fpetipo = QStringLiteral("P");
    p.fornecedores << f;
    const QString ven = ValorTexto(c->valor(13)), fv = ValorTexto(c->valor(14));
    // An empty flag in the defaults means available, so only an explicit value can take the kit
    // out of sale.
    p.estoque.estdispven = ven.isEmpty() ? QStringLiteral("S") : ven;
    p.estoque.estdispfv = fv.isEmpty() ? QStringLiteral("S") : fv;
    if (p.estoque.estappcod <= 0 || f.fpeforparcod <= 0)
        throw Excecao(QStringLiteral("A configuração de Cesta Básica da empresa não informa a Aplicação e o Fornecedor da cesta."));
    return p;
}

} // namespace

namespace ServicoCesta {

Decimal LerQuantidade(const QString &texto)
{
    // Nine digits at most keep the number within an int (999999999 is below 2147483647). " 012 "
    // is read as 12, "1,5" and "-3" are refused by the pattern, and "000" passes it but is refused
    // by the test for zero.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!inteiro.match(t).hasMatch() || t.toInt() == 0) throw Excecao(QStringLiteral("Informe a Qtde que compoe o produto"));
    return Decimal(t.toInt());
}

QString DescricaoItem(int procod)
{
    return ValorTexto(SelecionarValor(kItemCesta, {procod, EmpresaAtual}));
}

CestaBasica Abrir(int procod)
{
    CestaBasica c;
    c.procod = procod;
    c.prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), procod));
    const auto q = AbrirConsulta(QStringLiteral("select cbiitemprocod, cbiqtde from cbi where cbicbprocod = :0 order by cbiitemprocod"), procod);
    for (q->primeiro(); !q->eof(); q->proximo()) c.itens << ItemCesta{q->valor(0).toInt(), q->valor(1).value<Decimal>()};
    return c;
}

int CadastrarProdutoCesta(const QString &descricao)
{
    Produto p = produtoDaConfiguracao(descricao.trimmed());
    // Has to come first: the updates below work on the stored rows and find them by the code that
    // p holds after this call.
    ServicoProduto::Salvar(p);
    // the supplier's product code is the kit's own code; the kit has no weights
    ExecutarComando(QStringLiteral("update fpe set fpecodproforn = cast(fpeprocod as text) where fpeprocod = :0 and fpeempparcod = :1"),
                    {p.procod, EmpresaAtual});
    // coalesce keeps what the service stored wherever the company's default is null; the two
    // weights are set to 0 regardless.
    ExecutarComando(QStringLiteral(
        "update pro set proemb = coalesce(c.confcbproemb, proemb), proun = coalesce(c.confcbproun, proun), "
        "proembmaster = coalesce(c.confcbproembmaster, proembmaster), propesoliq = 0, "
        "propesobruto = 0 from confcb c where procod = :0 and c.confcbempparcod = :1"),
        {p.procod, EmpresaAtual});
    return p.procod;
}

void Salvar(CestaBasica &cesta)
{
    const QString descricao = cesta.prodes.trimmed();
    if (descricao.isEmpty()) throw Excecao(QStringLiteral("Informe a descrição da cesta básica!"));
    if (cesta.itens.isEmpty()) throw Excecao(QStringLiteral("Cesta não possui itens!"));
    // Every item is checked again here, whatever the window accepted, because the product may have
    // stopped qualifying since it was chosen.
    for (const ItemCesta &i : cesta.itens) {
        if (i.qtde <= Decimal(0)) throw Excecao(QStringLiteral("Informe a Qtde que compoe o produto"));
        if (DescricaoItem(i.procod).isEmpty())
            throw Excecao(QStringLiteral("O produto ") + QString::number(i.procod) + QStringLiteral(" não pode compor a cesta básica."));
    }
    // The work is done on a copy, so a failed save leaves the caller's kit untouched. A new kit
    // keeps code 0 then, and a second try registers it again instead of updating a product that
    // was never kept.
    CestaBasica c = cesta;
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        if (c.procod <= 0) {
            c.procod = CadastrarProdutoCesta(descricao);
        } else {
            // The kit's own code is left out of the search, so saving it with its description
            // unchanged is accepted. Stored descriptions are trimmed to compare like with like.
            const int outro = ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1 limit 1"),
                                                           {descricao, c.procod}));
            if (outro > 0)
                throw Excecao(QStringLiteral("A Descrição: '") + descricao + QStringLiteral("' já está sendo utilizada no produto: ") +
                              QString::number(outro));
            // No row updated means the product no longer exists; the exception stops the save
            // before the items are touched.
            if (ExecutarComando(QStringLiteral("update pro set prodes = :0, proaltusuparcod = :1, proalthorario = localtimestamp where procod = :2"),
                                {descricao, ParceiroUsuarioLogado, c.procod}) == 0)
                throw Excecao(QStringLiteral("Produto ") + QString::number(c.procod) + QStringLiteral(" não encontrado."));
        }
        // The items are replaced as a whole, so those removed from the list disappear and no
        // comparison is needed. It runs after the branch above because a new kit has its code only
        // then.
        ExecutarComando(QStringLiteral("delete from cbi where cbicbprocod = :0"), c.procod);
        for (const ItemCesta &i : c.itens)
            ExecutarComando(QStringLiteral("insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (:0, :1, :2)"),
                            {c.procod, i.procod, QVariant::fromValue(i.qtde)});
    });
    // Reached only when the transaction succeeded; this is how the caller learns a new kit's code.
    cesta = c;
}

} // namespace ServicoCesta
