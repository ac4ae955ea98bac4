/*
 * Creates loadings and attaches orders to them, either from the assembly screen or from a counter
 * order. Both gravar and incluirPedidos clean the order list, open a transaction, attach through
 * anexarPedidos and finish assembly work in posGravacaoMontagem before confirming. The rule
 * throughout is all or nothing: one refused order raises ErroPedidosIndisponiveis before the
 * transaction is confirmed. Company settings from conf decide which order status is accepted,
 * whether driver and vehicle are required and whether the loading is invoiced at once.
 */
#include "logistics/loadings/GravacaoCarregamento.h"

#include "logistics/loadings/CodigosLogistica.h"

#include "framework/db/ConsultasSQL.h"
#include "logistics/loadings/ModeloMotorista.h"

#include <QSet>
#include <QStringList>

namespace {
// Conditions every attached order must still meet when its UPDATE runs (the listing may be
// old: another station may have taken the order, blocked or changed it since).
const QString kCondicoesMontagem = QStringLiteral(
    " and pv.pvsta = case c.confcarregpvsta when 'A' then 'AA' when 'M' then 'MP' when 'F' then 'FT' end"
    " and (pv.pvcarcod is null or pv.pvcarcod = 0)"
    " and pv.pvbloq = 'N' and coalesce(pv.pvcanal, '') <> 'BL' and coalesce(pv.pvsit, '') <> 'DIGITANDO'"
    " and (pv.pvdtprog is null or pv.pvdtprog <= current_date)");

// The conf settings of one company that matter here. The initial values are also the result when
// the company has no conf row: no status, no driver blocking and no blind checking.
struct TConfigMontagem {
    QString statusCarregamento;   // confcarregpvsta
    int diasBloqueioMotorista = 0;
    bool usaConfCega = false;
    int tipoConfCega = 0;
};

TConfigMontagem lerConfigMontagem(const TConexaoServico &conexao, int empresa)
{
    const auto q = conexao.abrir(QStringLiteral("select confcarregpvsta, confbloqmotefetpend, conf_usa_conf_cega, conf_tipo_conf_cega"
                                                " from conf where confempparcod = :0"),
                                 empresa);
    TConfigMontagem c;
    if (q->vazia()) return c;
    // Trimmed so that padding blanks do not break the comparisons with "F" made later; the same
    // goes for the "S" below.
    c.statusCarregamento = q->texto(QStringLiteral("confcarregpvsta")).trimmed();
    c.diasBloqueioMotorista = q->inteiro(QStringLiteral("confbloqmotefetpend"));
    c.usaConfCega = q->texto(QStringLiteral("conf_usa_conf_cega")).trimmed() == QLatin1String("S");
    c.tipoConfCega = q->inteiro(QStringLiteral("conf_tipo_conf_cega"));
    return c;
}

// Drops codes of zero or less and repeats, keeping the order of first appearance: {7, 0, 7, 3}
// becomes {7, 3}. Without this a repeated refused order would be named twice in the error message.
QList<int> semRepetir(const QList<int> &pedidos)
{
    QList<int> r;
    QSet<int> vistos;
    for (int p : pedidos)
        if (p > 0 && !vistos.contains(p)) {
            vistos.insert(p);
            r << p;
        }
    return r;
}
} // namespace

// The base class is initialised before the member, so the message is built from pedidos while it
// still has its content; only then is the list moved into m_pedidos.
ErroPedidosIndisponiveis::ErroPedidosIndisponiveis(QList<int> pedidos)
    : Excecao(MensagemPedidosIndisponiveis(pedidos)), m_pedidos(std::move(pedidos))
{
}

// One code gives the singular sentence, several are joined as "12, 15" in the plural one. An empty
// list would also take the plural form, but anexarPedidos throws only when something was refused.
QString MensagemPedidosIndisponiveis(const QList<int> &pedidos)
{
    QStringList codigos;
    for (int p : pedidos) codigos << QString::number(p);
    const QString fim = QStringLiteral(" Complete seu carregamento e clique novamente em \"Gravar\"");
    if (codigos.size() == 1)
        return QStringLiteral("O pedido ") + codigos.first() + QStringLiteral(" não está disponível para esta montagem de carregamento.") + fim;
    return QStringLiteral("Os pedidos ") + codigos.join(QStringLiteral(", "))
           + QStringLiteral(" não estão disponíveis para esta montagem de carregamento.") + fim;
}

TGravacaoCarregamento::TGravacaoCarregamento(TBancoDados *banco) : m_conexao(banco) {}

// True when the company uses blind checking with type 0, the case in which anexarPedidos demands
// that each order be released. Any other type is handled through the loading's own flag in gravar.
bool TGravacaoCarregamento::exigeLiberacaoConfCega(int empresa) const
{
    const TConfigMontagem c = lerConfigMontagem(m_conexao, empresa);
    return c.usaConfCega && c.tipoConfCega == 0;
}

// All checks of the input run before the transaction starts, so a refusal there uses no loading
// number and writes nothing. The result carries the new code and number, the count of attached
// orders and the final status.
TResultadoCarregamento TGravacaoCarregamento::gravar(const TDadosCarregamento &dados) const
{
    const bool montagem = dados.origem == TOrigemCarregamento::Montagem;
    const QList<int> pedidos = semRepetir(dados.pedidos);
    if (pedidos.isEmpty())
        throw Excecao(montagem ? QStringLiteral("O carregamento deve ter ao menos um pedido marcado!")
                               : QStringLiteral("Selecione pelo menos um pedido."));
    const TConfigMontagem conf = lerConfigMontagem(m_conexao, dados.empresa);
    if (montagem) {
        // With status "F" the loading is invoiced in the same transaction and posGravacaoMontagem
        // copies its vehicle and driver to the invoices, so both must be known beforehand.
        if (conf.statusCarregamento == QLatin1String("F")) {
            if (dados.veiculo <= 0) throw Excecao(QStringLiteral("Informe o Veículo!"));
            if (dados.motorista <= 0) throw Excecao(QStringLiteral("Informe o Motorista!"));
        }
        // Blocking by days examines the driver's pending items, so a company that uses it cannot
        // leave the driver empty, whatever its status setting.
        if (conf.diasBloqueioMotorista > 0 && dados.motorista <= 0) throw Excecao(QStringLiteral("Informe o Motorista!"));
    } else {
        if (dados.veiculo <= 0) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Veículo\""));
        if (dados.motorista <= 0) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Motorista\""));
    }
    // vehicle, driver, carrier and checker name what they say, or nothing is written
    for (const auto &[tipo, codigo] : {std::pair{TCodigoLogistica::Veiculo, dados.veiculo}, std::pair{TCodigoLogistica::Motorista, dados.motorista},
                                       std::pair{TCodigoLogistica::Transportadora, dados.transportadora},
                                       std::pair{TCodigoLogistica::Conferente, dados.conferente}})
        if (codigo > 0 && ValorInteiro(m_conexao.valor(SQLCodigoLogistica(tipo), codigo)) != 1)
            throw Excecao(MensagemCodigoInexistente(RotuloCodigoLogistica(tipo)));
    // Returns the reason for refusing the driver, or an empty text when there is none. The origin
    // is passed along because the check may depend on it.
    const QString motivoMotorista = ValidarMotoristaCarregamento(dados.motorista, conf.diasBloqueioMotorista, montagem, m_conexao.banco());
    if (!motivoMotorista.isEmpty()) throw Excecao(motivoMotorista);

    // "S" unless the company confers whole loadings blind; the loading by order always waits
    const QString confCega = montagem && !(conf.usaConfCega && conf.tipoConfCega != 0) ? QStringLiteral("S") : QStringLiteral("N");
    // From here on the copy is used, so that the cleaned list, and not the caller's, reaches
    // anexarPedidos.
    TDadosCarregamento d = dados;
    d.pedidos = pedidos;

    // Covers everything up to confirmar. An exception on the way skips the confirmation, so the
    // new loading is not left without its orders.
    TTransacaoServico transacao(m_conexao, this);
    TResultadoCarregamento r;
    // A sequence value is not given back when a transaction is undone, so gaps in carcod are
    // normal. carnum is separate and is obtained per company.
    r.carcod = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval('car_carcod_seq')")));
    r.carnum = ValorInteiro(m_conexao.valor(QStringLiteral("select f_proximo_carnum(:0)"), dados.empresa));
    // nullif stores absent codes as null instead of 0: a vehicle of 0 becomes null in carveicod.
    // The empty cartf of an assembly becomes null as well, while a counter loading gets "F". The
    // note is cut to 254 characters before it is sent.
    m_conexao.executar(
        QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, cartf, carveicod,"
                       " carmotparcod, cartranspparcod, carconferenteparcod, carobs, car_conf_cega_liberado)"
                       " values (:0, :1, :2, 'MT', nullif(:3, 0), localtimestamp, :4, nullif(:5, ''), nullif(:6, 0), nullif(:7, 0),"
                       " nullif(:8, 0), nullif(:9, 0), :10, :11)"),
        QVariantList{r.carcod, dados.empresa, r.carnum, dados.usuario,
                     montagem ? QStringLiteral("INSERT-TELA MONTAGEM DE CARREGAMENTO") : QStringLiteral("CARREGAMENTO VIA PEDIDO BALCAO"),
                     montagem ? QString() : QStringLiteral("F"), dados.veiculo, dados.motorista, dados.transportadora, dados.conferente,
                     dados.obs.left(254), confCega});
    // The loading must be inserted first: the counter branch of anexarPedidos reads the car row to
    // find its code and registration time.
    r.pedidos = anexarPedidos(r.carcod, d);
    if (montagem) posGravacaoMontagem(r.carcod, d);
    // Read again because posGravacaoMontagem may have moved the loading from "MT" to "FT".
    r.carsta = ValorTexto(m_conexao.valor(QStringLiteral("select carsta from car where carcod = :0"), r.carcod)).trimmed();
    transacao.confirmar();
    return r;
}

// Adds orders to an existing loading and returns how many were attached; a list with no valid code
// returns 0 without opening a transaction. The origin is forced to Montagem, so the assembly rules
// apply whatever the caller put in dados.
int TGravacaoCarregamento::incluirPedidos(int carcod, const TDadosCarregamento &dados) const
{
    const QList<int> pedidos = semRepetir(dados.pedidos);
    if (pedidos.isEmpty()) return 0;
    TDadosCarregamento d = dados;
    d.pedidos = pedidos;
    d.origem = TOrigemCarregamento::Montagem;
    TTransacaoServico transacao(m_conexao, this);
    // The row lock lasts until the transaction ends, so another session cannot change the
    // loading's status between this test and the update of the orders. It names only c because
    // PostgreSQL does not allow locking the optional side of a left join.
    const auto q = m_conexao.abrir(QStringLiteral("select c.carsta, c.carmotparcod, f.confexccarmap from car c"
                                                  " left join conf f on f.confempparcod = c.carempparcod"
                                                  " where c.carcod = :0 and c.carempparcod = :1 for update of c"),
                                   QVariantList{carcod, dados.empresa});
    const QString sta = q->vazia() ? QString() : q->texto(QStringLiteral("carsta")).trimmed();
    const bool mapeadoPermitido = !q->vazia() && q->texto(QStringLiteral("confexccarmap")).trimmed() == QLatin1String("S");
    // An empty status also stands for a loading that does not exist or belongs to another company.
    // "EX" and "FT" are always refused, while "MP" passes only if confexccarmap is "S".
    if (sta.isEmpty() || sta == QLatin1String("EX") || sta == QLatin1String("FT") || (sta == QLatin1String("MP") && !mapeadoPermitido))
        throw Excecao(QStringLiteral("Este carregamento não pode ser alterado porque já foi mapeado e/ou faturado!"));
    // The driver recorded in the loading replaces the one in dados, so the pending check in
    // posGravacaoMontagem concerns the person actually assigned.
    d.motorista = q->inteiro(QStringLiteral("carmotparcod"));
    const int n = anexarPedidos(carcod, d);
    posGravacaoMontagem(carcod, d);
    transacao.confirmar();
    return n;
}

// Attaches the orders with one UPDATE whose conditions are tested as it writes, then compares the
// returned codes with those requested. Must run inside the caller's transaction: when one order is
// refused, the others have already been updated and only the missing confirmation undoes them.
int TGravacaoCarregamento::anexarPedidos(int carcod, const TDadosCarregamento &dados) const
{
    const QString lista = ArrayInteirosSQL(dados.pedidos);
    std::unique_ptr<TConsulta> q;
    if (dados.origem == TOrigemCarregamento::Montagem) {
        const bool cega = exigeLiberacaoConfCega(dados.empresa);
        // conf is joined by the order's own company, so each order is held to the status its
        // company requires: "A" asks for "AA", "M" for "MP" and "F" for "FT". Another setting
        // yields null and matches nothing. Under "F" status and total stay as they are; otherwise
        // the order becomes "MT" and its total is recalculated, so 2 units at 10.00 and 3 at 5.00
        // give 35.00, and no items give 0.
        q = m_conexao.abrir(
            QStringLiteral("update pv set pvsta = case when c.confcarregpvsta = 'F' then pv.pvsta else 'MT' end, pvcarcod = :0,"
                           " pvvltotalatecar = case when c.confcarregpvsta = 'F' then pv.pvvltotalatecar else coalesce((select"
                           " sum(i.pvivlven * i.pviqtdeatecar) from pvi i where i.pvipvcod = pv.pvcod), 0) end"
                           " from conf c where c.confempparcod = pv.pvempparcod and pv.pvcod = any(:1::integer[])")
                + kCondicoesMontagem
                + QStringLiteral(" and (cast(:2 as text) = 'N' or pv.pv_conf_cega_liberado = 'S'"
                                 " or exists (select 1 from opnf o where o.opnfcod = pv.pvopnfcod and o.opnfsta = 'C'))"
                                 " and (pv.pvempparcod = :3 or pv.pvempparcod in (select usuempempparcod from usuemp"
                                 " where usuempfunparcod = :4)) returning pv.pvcod"),
            QVariantList{carcod, lista, cega ? QStringLiteral("S") : QStringLiteral("N"), dados.empresa, dados.usuario});
    } else {
        // The counter rule is stricter: only orders of the given company, in status "AA" and with
        // a null pvcarcod; a 0 there is not accepted as free. The change time is copied from the
        // loading, so both carry the same moment.
        q = m_conexao.abrir(QStringLiteral("update pv set pvsta = 'MT', pvaltusuparcod = nullif(:0, 0), pvalthorario = c.carcadhorario,"
                                           " pvcarcod = c.carcod from car c where c.carcod = :1 and pv.pvcod = any(:2::integer[])"
                                           " and pv.pvempparcod = :3 and pv.pvsta = 'AA' and pv.pvcarcod is null and pv.pvbloq = 'N'"
                                           " returning pv.pvcod"),
                            QVariantList{dados.usuario, carcod, lista, dados.empresa});
    }
    QSet<int> anexados;
    for (q->primeiro(); !q->eof(); q->proximo()) anexados.insert(q->inteiro(QStringLiteral("pvcod")));
    // Refused orders are those requested but not returned by the UPDATE. With 10, 11 and 12
    // requested and 10 and 12 returned, the error lists 11 and nothing is attached.
    QList<int> recusados;
    for (int p : dados.pedidos)
        if (!anexados.contains(p)) recusados << p;
    if (!recusados.isEmpty()) throw ErroPedidosIndisponiveis(recusados);
    return static_cast<int>(anexados.size());
}

// Last step of an assembly, run after the orders are attached and before the transaction is
// confirmed. It blocks a driver with pending items and, for companies with status "F", closes the
// loading as invoiced.
void TGravacaoCarregamento::posGravacaoMontagem(int carcod, const TDadosCarregamento &dados) const
{
    const TConfigMontagem conf = lerConfigMontagem(m_conexao, dados.empresa);
    if (dados.motorista > 0) {
        const ModeloMotorista motorista(dados.motorista, m_conexao.banco());
        // The limit in days comes from the company's settings. The loading itself is still saved;
        // the block changes the driver's situation, not this result.
        if (motorista.PossuiPendenciaEfetivacao(conf.diasBloqueioMotorista)) motorista.BloquearAutomaticamente();
    }
    if (conf.statusCarregamento == QLatin1String("F")) {
        m_conexao.executar(QStringLiteral("update car set carsta='FT' where carcod=:0"), carcod);
        // Finds the invoices through pvcarcod, so it depends on anexarPedidos having run. It
        // covers every order of the loading, including those attached earlier when incluirPedidos
        // is the caller, and takes driver and vehicle from the car row.
        m_conexao.executar(QStringLiteral("update nf set nfcarcod = p.pvcarcod, nfcarcodorig = p.pvcarcod, nfmotparcod = c.carmotparcod,"
                                          " nfveicod = c.carveicod from pv p join car c on c.carcod = p.pvcarcod"
                                          " where nf.nfpvcod = p.pvcod and p.pvcarcod = :0"),
                           carcod);
    }
}
