/*
 * Configures the confcega register and serves the header values and the release of the conference
 * on screen. Inicializar reads the company's kind and item mode, and the kind then decides which
 * SQL texts are used, which reference a new record zeroes and which header query runs. The current
 * record's codes are taken from the data set through campoInteiro. The release methods only add
 * the current company and those codes before handing over to the functions of LiberacaoConfCega,
 * so the caller must already have a transaction open.
 */
#include "logistics/conference/ModeloConfCega.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

// The kind has to be loaded before the SQL texts are chosen, since PorCarregamento() tests it. Any
// value other than 1 gives the order variant. A change to conf is seen by the model only when this
// runs again.
void ModeloConfCega::Inicializar()
{
    NomesChaves = {QStringLiteral("cccod"), QStringLiteral("ccempparcod")};
    NomeTabela = QStringLiteral("confcega");
    NomeSequencia = QStringLiteral("confcega_cccod_seq");
    CampoChave = QStringLiteral("cccod");
    CampoDescricao = QStringLiteral("cccod");
    TextoEntidade = QStringLiteral("a Conferência");
    TipoConfCega = ValorInteiro(SelecionarValor(QStringLiteral("select conf_tipo_conf_cega from conf where confempparcod = :0"), EmpresaAtual));
    ModoProduto = ValorInteiro(SelecionarValor(QStringLiteral("select conf_modo_produto from conf where confempparcod = :0"), EmpresaAtual));
    if (PorCarregamento()) {
        SQLListagem = QStringLiteral("select cccod, cccarcod as \"Carregamento\", carsta as \"Sta\" from confcega "
                                     "join car on carcod = cccarcod and carempparcod = ccempparcod order by cccod");
        // The search is narrower than the listing: it leaves out conferences with status 'EX' and
        // those whose loading has moved on from 'MP'. The code is cast to text so that it can be
        // matched against a like pattern, and both key columns are returned to identify the
        // record.
        SQLBusca = QStringLiteral("select cccod, ccempparcod, cccarcod as \"Carregamento\", carsta as \"Sta\" from confcega "
                                  "join car on carcod = cccarcod and carempparcod = ccempparcod "
                                  "where cccarcod::text like :0 and ccempparcod = :1 and ccsta <> 'EX' and carsta = 'MP' "
                                  "order by cccod desc");
    } else {
        SQLListagem = QStringLiteral("select cccod, ccpvcod as \"Pedido\", pardes as \"Cliente\" from confcega "
                                     "join pv on pvcod = ccpvcod and pvempparcod = ccempparcod "
                                     "left join par on parcod = pvcliparcod order by cccod");
        // The customer is left joined, so a conference whose order has no customer row can still
        // be found; the order itself must exist.
        SQLBusca = QStringLiteral("select cccod, ccempparcod, ccpvcod as \"Pedido\", pardes as \"Cliente\", pvsta as \"Sta\" "
                                  "from confcega join pv on pvcod = ccpvcod and pvempparcod = ccempparcod "
                                  "left join par on parcod = pvcliparcod "
                                  "where ccpvcod::text like :0 and ccempparcod = :1 and ccsta <> 'EX' and pvsta = 'MP' "
                                  "order by cccod desc");
    }
}

// Kind and item mode are copied into the record, so the conference keeps the values it was created
// with even if the company's settings change later.
void ModeloConfCega::AoNovoRegistro(TDataSet &ds)
{
    ds.campo(QStringLiteral("ccempparcod")).definirValor(EmpresaAtual);
    // The time comes from the server, so records made on different workstations share one clock.
    ds.campo(QStringLiteral("ccdata")).definirValor(DataHoraServidor());
    ds.campo(QStringLiteral("ccsta")).definirValor(QStringLiteral("AA"));
    // A logged user without a par row is stored as 0 instead of a code that matches nobody.
    const bool existe = ExisteRegistro(QStringLiteral("select parcod from par where parcod = :0"), ParceiroUsuarioLogado);
    ds.campo(QStringLiteral("ccfunparcod")).definirValor(existe ? ParceiroUsuarioLogado : 0);
    ds.campo(QStringLiteral("cc_tipo_conf_cega")).definirValor(TipoConfCega);
    ds.campo(QStringLiteral("cc_modo_produto")).definirValor(ModoProduto);
    // Only the reference that this kind does not use is zeroed: by loading ccpvcod, by order
    // cccarcod. The one in use still has to be filled in.
    ds.campo(PorCarregamento() ? QStringLiteral("ccpvcod") : QStringLiteral("cccarcod")).definirValor(0);
}

// Gives 0 when no data set is attached, so the header and release methods then work with code 0
// instead of dereferencing a null pointer.
int ModeloConfCega::campoInteiro(const QString &nome) const
{
    return DataSet ? DataSet->campo(nome).inteiro() : 0;
}

// The seven values are read by position, so the column order is part of the contract. Each total
// is its own subquery because joining orders and items in a single select would repeat an order's
// value for every item. Orders count only with a loaded value above 0, and deliveries are those
// among them whose operation type is 'VE'. Weight and volume multiply the package's figure by the
// loaded quantity: 4 packages of weight 2.5 add 10.
QVariantList ModeloConfCega::CabecalhoCarregamento(int empresa, int carregamento)
{
    return SelecionarValor(
               QStringLiteral(
                   "select carcadhorario, "
                   "(select count(*) from pv where pvcarcod = car.carcod and pvempparcod = car.carempparcod and pvvltotalatecar > 0)::integer as qtdepv, "
                   "(select coalesce(sum(pvvltotalatecar), 0) from pv where pvcarcod = car.carcod and pvempparcod = car.carempparcod "
                   " and pvvltotalatecar > 0) as valorate, "
                   "(select coalesce(sum(uvepesobruto * pviqtdeatecar), 0) from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
                   " join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                   " where pvcarcod = car.carcod and pvempparcod = car.carempparcod and pviqtdeatecar > 0) as pesob, "
                   "(select coalesce(sum(uvevolume * pviqtdeatecar), 0) from pv join pvi on pvipvcod = pvcod and pvipvempparcod = pvempparcod "
                   " join uve on uveprocod = pviprocod and uvecod = pviuvecod join opnf on opnfcod = pvopnfcod "
                   " where pvcarcod = car.carcod and pvempparcod = car.carempparcod and pviqtdeatecar > 0) as vol, "
                   "(select count(*) from pv join opnf on opnfcod = pvopnfcod where pvcarcod = car.carcod "
                   " and pvempparcod = car.carempparcod and pvvltotalatecar > 0 and opnftopnfcod = 'VE')::integer as qtdeentrega, "
                   "carsta from car where carcod = :0 and carempparcod = :1"),
               QVariantList{carregamento, empresa})
        .toList();
}

// Returns five values by position, in another order than the loading's seven, so the reader must
// know the kind before indexing the list.
QVariantList ModeloConfCega::CabecalhoPedido(int empresa, int pedido)
{
    return SelecionarValor(QStringLiteral("select pvcliparcod, pardes, pvcadhorario, pvvltotalate, pvsta from pv "
                                          "left join par on parcod = pvcliparcod where pvcod = :0 and pvempparcod = :1"),
                           QVariantList{pedido, empresa})
        .toList();
}

// Queries the database on each call, so values changed by a release show up the next time it is
// called.
QVariantList ModeloConfCega::DadosCabecalho() const
{
    if (PorCarregamento())
        return CabecalhoCarregamento(campoInteiro(QStringLiteral("ccempparcod")), campoInteiro(QStringLiteral("cccarcod")));
    return CabecalhoPedido(EmpresaAtual, campoInteiro(QStringLiteral("ccpvcod")));
}

// The loading code comes from the current record, so the data set must be positioned on the
// conference being released.
void ModeloConfCega::LiberarConferenciaCarregamento(const QList<TPedidoVolume> &volumes, const QString &acao)
{
    LiberarCarregamentoConferido(EmpresaAtual, campoInteiro(QStringLiteral("cccarcod")), volumes, acao);
}

// The unqualified call reaches the member of this class, which takes three arguments and adds the
// company itself.
void ModeloConfCega::LiberarConferenciaPedido(int volume, const QString &acao)
{
    LiberarPedidoConferido(campoInteiro(QStringLiteral("ccpvcod")), volume, acao);
}

// The leading :: is required: the member hides the free function of the same name, and without it
// the four-argument call would not compile.
void ModeloConfCega::LiberarPedidoConferido(int pedido, int volume, const QString &acao)
{
    ::LiberarPedidoConferido(EmpresaAtual, pedido, volume, acao);
}
