#include "stock/conversion/ConversaoEstoque.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"
#include "stock/conversion/OrdemConversao.h"

namespace {

QVariant DecConv(const Decimal &d) { return QVariant::fromValue(d); }

TMovimentoEstoque MovimentoConversao(int empresa, int produto, const QString &natureza, const Decimal &qtde, const QString &historico, int ordem)
{
    const QVariantList u = SelecionarValor(QStringLiteral("select uvecod, uvedes, uveun from uve where uveprocod = :0 and uvetipo = 'P' limit 1"),
                                           produto).toList();
    TMovimentoEstoque m;
    m.empresa = empresa;
    m.produto = produto;
    m.embalagem = ValorInteiro(u.value(0));
    m.descricaoEmbalagem = ValorTexto(u.value(1));
    m.unidade = ValorTexto(u.value(2));
    m.multiplicador = 1;
    m.natureza = natureza;
    m.especie = QStringLiteral("GC");
    m.quantidade = qtde;
    m.origem = kTituloConversao;
    m.historico = historico;
    m.documento = ordem;
    m.funcionario = ParceiroUsuarioLogado;
    m.parceiro = empresa;
    m.tipo = QStringLiteral("CONVERSÃO DE ESTOQUE");
    return m;
}

} // namespace

QString SQLProdutoFinalConversao(int empresa)
{
    return QStringLiteral("select distinct procod as Código, cast(proref as varchar(20)) as Referencia, prodes as Descrição, "
                          "uvedes as Embalagem, estqtde, estcustocompra, estcustoreal from pro "
                          "join uve on uveprocod = procod and uvetipo = 'P' left join marcas on marcascod = promarcascod "
                          "join est on estprocod = procod join proconvert on proconvertprocod = procod "
                          "where prodes like :0 and estempparcod = ") +
           QString::number(empresa) + QStringLiteral(" order by Descrição");
}

TProdutoFinalConversao LerProdutoFinalConversao(int empresa, int produto)
{
    const auto q = AbrirConsulta(QStringLiteral("select procod, proref, prodes, uvedes, estqtde, estcustocompra, estcustoreal from pro "
                                                "join uve on uveprocod = procod and uvetipo = 'P' join est on estprocod = procod and estempparcod = :0 "
                                                "where procod = :1 and exists (select 1 from proconvert where proconvertprocod = procod) limit 1"),
                                 {empresa, produto});
    TProdutoFinalConversao p;
    if (q->vazia()) return p;
    p.encontrado = true;
    p.produto = produto;
    p.referencia = q->texto(QStringLiteral("proref"));
    p.descricao = q->texto(QStringLiteral("prodes"));
    p.embalagem = q->texto(QStringLiteral("uvedes"));
    p.estoque = q->decimal(QStringLiteral("estqtde"));
    p.custoCompra = q->decimal(QStringLiteral("estcustocompra"));
    p.custoReal = q->decimal(QStringLiteral("estcustoreal"));
    return p;
}

QList<TOrigemConversao> LerOrigensConversao(int empresa, int produtoFinal)
{
    const auto q = AbrirConsulta(QStringLiteral("select p.procod, p.proref, p.prodes, u.uvedes, u.uvecod, u.uveun, e.estqtde, c.proconvertmult, "
                                                "e.estcustocompra, e.estcustoreal, e.estvlnfultentr from proconvert c "
                                                "join pro p on p.procod = c.proconvertmpprocod "
                                                "left join uve u on u.uveprocod = p.procod and u.uvetipo = 'P' "
                                                "left join est e on e.estprocod = p.procod and e.estempparcod = :0 "
                                                "where c.proconvertprocod = :1 order by p.procod"),
                                 {empresa, produtoFinal});
    QList<TOrigemConversao> l;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TOrigemConversao o;
        o.produto = q->inteiro(QStringLiteral("procod"));
        o.referencia = q->texto(QStringLiteral("proref"));
        o.descricao = q->texto(QStringLiteral("prodes"));
        o.embalagemDes = q->texto(QStringLiteral("uvedes"));
        o.embalagem = q->inteiro(QStringLiteral("uvecod"));
        o.unidade = q->texto(QStringLiteral("uveun"));
        o.estoque = q->decimal(QStringLiteral("estqtde"));
        o.mult = q->inteiro(QStringLiteral("proconvertmult"));
        o.custoCompra = q->decimal(QStringLiteral("estcustocompra"));
        o.custoReal = q->decimal(QStringLiteral("estcustoreal"));
        o.vlUltEntrada = q->decimal(QStringLiteral("estvlnfultentr"));
        l << o;
    }
    return l;
}

TConversaoFeita ConverterEstoque(int empresa, const TProdutoFinalConversao &final, const QList<TOrigemConversao> &origens, const void *dono)
{
    QList<TOrigemConversao> usadas;
    for (const TOrigemConversao &o : origens)
        if (o.qtde > Decimal(0)) usadas << o;
    if (usadas.isEmpty()) throw Excecao(kMensagemConversaoSemQtde);
    TConversaoFeita f;
    for (const TOrigemConversao &o : usadas) f.total += o.calculado();
    if (!GeradorOrdemConversao()) throw Excecao(QStringLiteral("A ordem de produção da conversão não está disponível."));
    QList<int> produtos{final.produto};
    for (const TOrigemConversao &o : usadas) produtos << o.produto;
    TControleTransacao::Executar(dono, [&] {
        // the stock rows of the sources and of the final product, in ascending product order
        // (the lock order of every writer of est), before any is read
        TravarEstoqueProdutos(empresa, produtos);
        // each source's stock checked under its row's lock: the conversion takes no more than is free
        for (const TOrigemConversao &o : usadas) {
            const Decimal livre = ValorDecimal(SelecionarValor(
                QStringLiteral("select coalesce(estqtde, 0) - coalesce(estqtderes, 0) - coalesce(estqtdebloq, 0) - coalesce(estqtdepend, 0) "
                               "- coalesce(estqtdediverg, 0) from est where estempparcod = :0 and estprocod = :1 for update"),
                {empresa, o.produto}));
            if (o.qtde > livre)
                throw Excecao(QStringLiteral("A quantidade informada do produto %1 - %2 é maior que a disponível: %3.")
                                  .arg(QString::number(o.produto), o.descricao, livre.paraTexto().replace(u'.', u',')));
        }
        TOrdemConversao ordem{empresa, final.produto, f.total, {}};
        for (const TOrigemConversao &o : usadas) ordem.materias << TMateriaPrimaConversao{o.produto, o.qtde};
        f.ordem = GeradorOrdemConversao()(ordem);
        for (const TOrigemConversao &o : usadas)
            LancarMovimentoEstoque(MovimentoConversao(empresa, o.produto, QStringLiteral("S"), o.qtde,
                                                      QStringLiteral("LANCAMENTO CONVERSÃO DE ESTOQUE  - Saida de Item de Conversão"), f.ordem));
        LancarMovimentoEstoque(MovimentoConversao(empresa, final.produto, QStringLiteral("E"), f.total,
                                                  QStringLiteral("LANCAMENTO CONVERSÃO DE ESTOQUE  - Entrada de Item convertido"), f.ordem));
        const TOrigemConversao &custo = usadas.last();
        ExecutarComando(QStringLiteral("update est set estcustocompra = :0, estcustoreal = :1, estvlnfultentr = :2 where estprocod = :3 and estempparcod = :4"),
                        {DecConv(custo.custoCompra), DecConv(custo.custoReal), DecConv(custo.vlUltEntrada), final.produto, empresa});
        // the conversion's production order: the company's marked products after the commit
        RecalcularReservaEmpresaAposGravar(empresa);
    });
    QStringList linhas{QString::number(final.produto) + u' ' + final.descricao + u' ' + final.embalagem + QStringLiteral(" Recebeu: ") +
                           QString::number(f.total.arredondado(0).parteInteira()),
                       QString()};
    for (const TOrigemConversao &o : usadas)
        linhas << QString::number(o.produto) + u' ' + o.descricao + u' ' + o.embalagemDes + QStringLiteral(" Perdeu: ") +
                      o.qtde.paraTexto().replace(u'.', u',');
    f.resumo = linhas.join(u'\n');
    return f;
}
