/*
 * Keeps the header of a blind conference and its counted items in step, and packs the current
 * header for the entry services. Each scroll of the header reopens the item query with the
 * header's code, so the items shown belong to the current conference. The company's settings are
 * read in the constructor and stay fixed for the life of the module.
 */
#include "logistics/conference/DMConfCega.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {
const QStringList kColunasConfCega = {
    QStringLiteral("cccod"),        QStringLiteral("ccempparcod"),    QStringLiteral("cccadusuparcod"), QStringLiteral("cccadhorario"),
    QStringLiteral("ccaltusuparcod"), QStringLiteral("ccalthorario"), QStringLiteral("ccfunparcod"),    QStringLiteral("cccarcod"),
    QStringLiteral("ccpvcod"),      QStringLiteral("ccsta"),          QStringLiteral("ccdata"),         QStringLiteral("cc_tipo_conf_cega"),
    QStringLiteral("cc_modo_produto")};
} // namespace

TDMConfCega::TDMConfCega(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("confcega"), {QStringLiteral("cccod")}, kColunasConfCega)
{
    setObjectName(QString());
    Q.nome = QStringLiteral("QConfCega");
    NomeSequencia = QStringLiteral("confcega_cccod_seq");
    Q.definirCampo(QStringLiteral("cccod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("ccempparcod")).definirRotulo(QStringLiteral("Empresa"));
    QCCI.nome = QStringLiteral("QCCI");
    QCCI.definirSQL(QStringLiteral("select ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde, coalesce(prodes, '') as prodes, "
                                   "coalesce(uvedes, '') as uvedes, coalesce(uvecodbar, '') as uvecodbar from cci "
                                   "left join pro on procod = cciprocod left join uve on uveprocod = cciprocod and uvecod = cciuvecod "
                                   "where ccicccod = :0 order by cciprocod, cciuvecod"));
    // Two columns come back as a list of two. A company without a settings row gives another size,
    // and both settings fall back to 0: by order, with typed quantities.
    const QVariantList conf = SelecionarValor(QStringLiteral("select conf_tipo_conf_cega, conf_modo_produto from conf where confempparcod = :0"),
                                              EmpresaAtual)
                                  .toList();
    TipoConfCega = conf.size() == 2 ? conf[0].toInt() : 0;
    ModoProduto = conf.size() == 2 ? conf[1].toInt() : 0;
}

void TDMConfCega::AbrirConferencia(int cccod)
{
    // The items are reopened here as well, so they do not depend on the opening having caused a
    // scroll.
    Abrir(cccod);
    ReabrirItens();
}

void TDMConfCega::QAfterScroll(TDataSet &ds)
{
    // The base class handles the scroll first, then the items follow.
    TDataModuleCadastro::QAfterScroll(ds);
    ReabrirItens();
}

void TDMConfCega::ReabrirItens()
{
    QCCI.fechar();
    // Code 0 stands for no current header, so the items of the former conference do not stay on
    // display.
    QCCI.definirParametro(0, QConfCega.ativo() && !QConfCega.vazio() ? QConfCega.campo(QStringLiteral("cccod")).inteiro() : 0);
    QCCI.abrir();
}

TConfCegaAtual TDMConfCega::Conferencia() const
{
    TConfCegaAtual c;
    c.Empresa = EmpresaAtual;
    c.PorCarregamento = PorCarregamento();
    c.AcumulaQuantidade = AcumulaQuantidade();
    // Without a header the result still carries the session's company and both modes; with one,
    // the company is replaced by the header's own.
    if (!QConfCega.ativo() || QConfCega.vazio()) return c;
    c.Codigo = QConfCega.campo(QStringLiteral("cccod")).inteiro();
    c.Empresa = QConfCega.campo(QStringLiteral("ccempparcod")).inteiro();
    c.Carregamento = QConfCega.campo(QStringLiteral("cccarcod")).inteiro();
    c.Pedido = QConfCega.campo(QStringLiteral("ccpvcod")).inteiro();
    return c;
}
