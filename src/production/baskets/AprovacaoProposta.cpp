/*
 * Turns a pending basket proposal into a product with composition, price and weights, and can also
 * reverse the approval state. Aprovar locks the proposal, reads its items, marks it approved, then
 * creates a basket or updates the one it refers to, and generates a production order if a quantity
 * was asked for. These steps share one transaction, and the helpers rely on being called inside
 * it. The options separate approval in the proposal window from approval in a batch, which calls
 * Aprovar once per marked proposal.
 */
#include "production/baskets/AprovacaoProposta.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"
#include "production/baskets/ServicoProposta.h"
#include "production/orders/OrdemProposta.h"
#include "registers/products/records/ServicoCesta.h"

namespace {

QVariant DecAprovacao(const Decimal &d) { return QVariant::fromValue(d); }

const QString kAprovacaoSemProposta = QStringLiteral("Proposta não encontrada. Ela foi excluída por outro usuário.");

// quantity as a whole number x unit table value, summed without rounding
Decimal ValorCesta(const QList<ItemOrdemProposta> &itens)
{
    Decimal v;
    // For example, 2 units at 1.25 and 3 at 0.40 give 2.50 + 1.20 = 3.70, used as both the current
    // and the future price.
    for (const ItemOrdemProposta &i : itens) v += i.qtde * i.vl;
    return v;
}

void GravarComposicao(int cesta, const QList<ItemOrdemProposta> &itens)
{
    // The composition is replaced as a whole, so items dropped from the proposal also leave the
    // basket. Weight statements read cbi and must run after this.
    ExecutarComando(QStringLiteral("delete from cbi where cbicbprocod=:0"), cesta);
    for (const ItemOrdemProposta &i : itens)
        ExecutarComando(QStringLiteral("insert into cbi (cbicbprocod,cbiitemprocod,cbiqtde) values (:0,:1,:2)"), {cesta, i.procod, DecAprovacao(i.qtde)});
}

int CadastrarNovaCesta(int cbpropcod, const QString &descricao, int livro, const QList<ItemOrdemProposta> &itens, const OpcoesAprovacao &o)
{
    // The product comes first because its code keys the composition, price and weight statements
    // below.
    const int cesta = ServicoCesta::CadastrarProdutoCesta(descricao);
    // This is an update, so the uve row must already exist for the new product. The current
    // company's confcb row is required too; a null setting in it keeps the value already in uve.
    ExecutarComando(QStringLiteral("update uve set uvevolume = :0, uvepercdifpreco = 0, uvedispentr = 'N', "
                                   "uvedispven = coalesce(c.contcbestdispven, uvedispven), uvedispfv = coalesce(c.contcbestdispfv, uvedispfv) "
                                   "from confcb c where uveprocod = :1 and c.confcbempparcod = :2"),
                    {DecAprovacao(o.volume), cesta, EmpresaAtual});
    GravarComposicao(cesta, itens);
    const Decimal valor = ValorCesta(itens);
    ExecutarComando(QStringLiteral("insert into preco (precolpcod,precoprocod,precodisp,precoperccom,precomargideal,precovlvendafuturo,"
                                   "precovlvendaatual,precodesc,precoaum) "
                                   "select :0, :1, coalesce(contcbprecodisp, 'S'), coalesce(contcbprecoperccom, 0), coalesce(contcbprecomargideal, 0), "
                                   ":2, :3, coalesce(contcbprecodesc, 0), coalesce(contcbprecoaum, 0) from confcb where confcbempparcod = :4"),
                    {livro, cesta, DecAprovacao(valor), DecAprovacao(valor), EmpresaAtual});
    // The proposal now points to its basket. Desaprovar later sets cbpropcadpro to 'A', so a
    // second approval updates this basket instead of creating another.
    ExecutarComando(QStringLiteral("update cbprop set cbpropcbprocod = :0 where cbpropcod = :1"), {cesta, cbpropcod});
    // Rounding happens per item before the sum: two items of 0.124 give 0.12 + 0.12 = 0.24, not
    // 0.25. A null multiplier counts as 1 and a null weight as 0.
    if (o.pesosDaComposicao)
        // each item's weight rounded to two places, as the proposal shows it
        ExecutarComando(QStringLiteral(
            "update uve x set uvepesoliq = coalesce(s.liq, 0), uvepesobruto = coalesce(s.bruto, 0) "
            "from (select sum(round(cbiqtde*coalesce(c.uvemult,1)*coalesce(c.uvepesoliq,0), 2)) as liq, "
            "sum(round(cbiqtde*coalesce(c.uvemult,1)*coalesce(c.uvepesobruto,0), 2)) as bruto "
            "from cbi join uve c on cbiitemprocod = c.uveprocod and c.uvetipo = 'P' where cbicbprocod = :0) s "
            "where x.uveprocod = :1 and x.uvetipo = 'P'"),
            {cesta, cesta});
    else
        ExecutarComando(QStringLiteral("update uve set uvepesoliq = 0, uvepesobruto = 0 where uveprocod = :0"), cesta);
    return cesta;
}

void AtualizarCestaReferencia(int cesta, int livro, const QList<ItemOrdemProposta> &itens, const OpcoesAprovacao &o)
{
    if (cesta <= 0 || !ExisteRegistro(QStringLiteral("select procod from pro where procod = :0"), cesta))
        throw Excecao(QStringLiteral("Cesta básica de referência não encontrada: ") + QString::number(cesta));
    // Unlike a new basket, an existing one keeps its recorded weights when pesosDaComposicao is
    // false, and when it is true the sums are not rounded per item. The price update touches only
    // the row of this price table.
    GravarComposicao(cesta, itens);
    if (o.pesosDaComposicao)
        ExecutarComando(QStringLiteral(
            "update uve x set "
            "uvepesobruto = (select sum(cbiqtde*coalesce(uvemult,1)*coalesce(uvepesobruto,0)) from cbi "
            "join uve on cbiitemprocod=uve.uveprocod and uve.uvetipo='P' where cbicbprocod=x.uveprocod group by cbicbprocod), "
            "uvepesoliq = (select sum(cbiqtde*coalesce(uvemult,1)*coalesce(uvepesoliq,0)) from cbi "
            "join uve on cbiitemprocod=uve.uveprocod and uve.uvetipo='P' where cbicbprocod=x.uveprocod group by cbicbprocod) "
            "where uveprocod = :0 "),
            cesta);
    const Decimal valor = ValorCesta(itens);
    ExecutarComando(QStringLiteral("update preco set precovlvendafuturo=:0,precovlvendaatual=:1 where precolpcod=:2 and precoprocod=:3"),
                    {DecAprovacao(valor), DecAprovacao(valor), livro, cesta});
}

} // namespace

namespace AprovacaoProposta {

OpcoesAprovacao OpcoesJanelaProposta()
{
    OpcoesAprovacao o;
    o.acao = QStringLiteral("UPDATE-APROVACAO PROPOSTA NA TELA PROPOSTA");
    return o;
}

OpcoesAprovacao OpcoesAprovacaoLote(int cestasProduzir)
{
    OpcoesAprovacao o;
    o.acao = QStringLiteral("UPDATE-APROVACAO PROPOSTA");
    o.arredondarPar = true;
    // With this off and the volume at 0, a basket created in a batch starts with zero weights and
    // zero volume.
    o.pesosDaComposicao = false;
    o.volume = Decimal(0);
    o.cestasProduzir = cestasProduzir;
    return o;
}

ResultadoAprovacao Aprovar(int cbpropcod, const OpcoesAprovacao &o)
{
    ResultadoAprovacao r;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // "for update" holds the row until the transaction ends. Of two simultaneous approvals,
        // the second waits, then reads status 'A' and is refused, so the basket is not created
        // twice.
        auto s = AbrirConsulta(QStringLiteral("select cbpropsta, cbpropcadpro, cbpropcbprocod, cbproplpcod, cbpropdes "
                                              "from cbprop where cbpropcod = :0 for update"),
                               cbpropcod);
        if (s->eof()) throw Excecao(kAprovacaoSemProposta);
        if (s->texto(QStringLiteral("cbpropsta")).trimmed() == QLatin1String("A")) throw Excecao(kPropostaJaAprovada);
        // The items are read and checked before the first write, and the same list feeds
        // composition, price and production order, which keeps the three in agreement.
        const QList<ItemOrdemProposta> itens = OrdemProposta::Itens(cbpropcod, o.arredondarPar);
        if (itens.isEmpty()) throw Excecao(kPropostaSemItens);
        const int livro = s->inteiro(QStringLiteral("cbproplpcod"));
        ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'A', cbpropaltusuparcod = :0, cbpropalthorario = now(), cbpropacao = :1 "
                                       "where cbpropcod = :2"),
                        {CodigoOuNulo(FuncionarioUsuarioLogado()), o.acao, cbpropcod});
        // 'C' asks for a new product; any other value uses the basket code stored in the proposal,
        // which must exist.
        if (s->texto(QStringLiteral("cbpropcadpro")).trimmed() == QLatin1String("C"))
            r.cesta = CadastrarNovaCesta(cbpropcod, s->texto(QStringLiteral("cbpropdes")), livro, itens, o);
        else {
            r.cesta = s->inteiro(QStringLiteral("cbpropcbprocod"));
            AtualizarCestaReferencia(r.cesta, livro, itens, o);
        }
        // Without a positive quantity no order is generated and r.ordem keeps its initial value.
        if (o.cestasProduzir > 0) r.ordem = OrdemProposta::Gerar(cbpropcod, r.cesta, itens, o.cestasProduzir);
    });
    return r;
}

void Desaprovar(int cbpropcod, const QString &acao)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        auto s = AbrirConsulta(QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 for update"), cbpropcod);
        if (s->eof()) throw Excecao(kAprovacaoSemProposta);
        if (s->texto(QStringLiteral("cbpropsta")).trimmed() != QLatin1String("A")) throw Excecao(kPropostaJaPendente);
        // Once sent to production the proposal stays approved. This is tested under the row lock,
        // before the status changes.
        if (ServicoProposta::EnviadaProducao(cbpropcod)) throw Excecao(kPropostaJaProduzida);
        // Only the proposal row changes here; the basket, its composition and its price remain as
        // the approval left them.
        ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'P', cbpropcadpro = 'A', cbpropaltusuparcod = :0, cbpropalthorario = now(), "
                                       "cbpropacao = :1 where cbpropcod = :2"),
                        {CodigoOuNulo(FuncionarioUsuarioLogado()), acao, cbpropcod});
    });
}

ResultadoLote AprovarLote(const QList<PropostaMarcada> &marcadas)
{
    if (marcadas.isEmpty()) throw Excecao(kMarqueAsPropostas);
    ResultadoLote r;
    for (const PropostaMarcada &m : marcadas) {
        // Each proposal is approved by its own call, so one refusal does not stop the rest: with
        // three marked and the second already approved, aprovadas ends at 2 and falhas has one
        // line. Exceptions of types other than Excecao leave the loop.
        try {
            Aprovar(m.cbpropcod, OpcoesAprovacaoLote(m.cestasProduzir));
            ++r.aprovadas;
        } catch (const Excecao &e) {
            r.falhas << QStringLiteral("Proposta %1: %2").arg(m.cbpropcod).arg(e.mensagem());
        }
    }
    return r;
}

int LerCestasProduzir(const QString &texto, int atual)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // " 12 " gives 12, while "0", "-3", "abc", an empty text or a number too large for int keeps
    // the current quantity.
    return ok && n > 0 ? n : atual;
}

} // namespace AprovacaoProposta
