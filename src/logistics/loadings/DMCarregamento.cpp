/*
 * Feeds one row of car to a window and numbers, stamps and writes it back, with totals held in
 * memory beside it. Posting drives the work: Gravar posts inside a transaction, the post runs the
 * checks and then either numbers a new row or stamps a changed one, and pending updates are
 * written last. m_totais and m_codigoTotais are shared by the calculated fields and the methods
 * that change totals. The code in m_codigoTotais decides whether the next calculation reads the
 * database or reuses what is in memory, so the two must change together.
 */
#include "logistics/loadings/DMCarregamento.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/NumeracaoCarregamento.h"

namespace {

// One list serves both as the select's columns and as the columns handed to AtualizacaoTabela, so
// a name added here is read and written alike.
const QStringList kColunasCar = {
    QStringLiteral("carcod"),          QStringLiteral("carcadusuparcod"), QStringLiteral("carcadhorario"),
    QStringLiteral("caraltusuparcod"), QStringLiteral("caralthorario"),   QStringLiteral("caracao"),
    QStringLiteral("carempparcod"),    QStringLiteral("carsta"),          QStringLiteral("cartmecod"),
    QStringLiteral("cartf"),           QStringLiteral("carveicod"),       QStringLiteral("carparcod"),
    QStringLiteral("carmotparcod"),    QStringLiteral("car_conf_cega_liberado"), QStringLiteral("carobs"),
    QStringLiteral("carconferenteparcod"), QStringLiteral("carnum")};

QString selecaoCarregamento()
{
    QStringList colunas = kColunasCar;
    // Only the local copy gets the cast; kColunasCar keeps the plain name that the update needs.
    // The alias keeps the field reachable as caracao. The name must stay in the list, since
    // indexOf would otherwise give -1, which replace can't take.
    colunas.replace(colunas.indexOf(QStringLiteral("caracao")), QStringLiteral("cast(caracao as varchar(254)) as caracao"));
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" from car where carcod = :0 and carempparcod = :1");
}

} // namespace

TDMCarregamento::TDMCarregamento(QObject *dono)
    : TDataModuleBase(dono, selecaoCarregamento(),
                      AtualizacaoTabela(QStringLiteral("car"), {QStringLiteral("carcod"), QStringLiteral("carempparcod")}, kColunasCar))
{
    CampoChave = QStringLiteral("carcod");
    CampoDescricao = QStringLiteral("carobs");
    NomeSequencia = QStringLiteral("car_carcod_seq");
    Q.nome = QStringLiteral("QCar");
    Q.definirCampo(QStringLiteral("carcod")).definirRotulo(QStringLiteral("Código")).definirFormatoExibicao(QStringLiteral("0000000000"));
    Q.definirCampo(QStringLiteral("carnum")).definirRotulo(QStringLiteral("Número"));
    Q.definirCampo(QStringLiteral("carveicod")).definirRotulo(QStringLiteral("Veículo")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("carmotparcod")).definirRotulo(QStringLiteral("Motorista")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("carparcod")).definirRotulo(QStringLiteral("Transportadora"));
    Q.definirCampo(QStringLiteral("carconferenteparcod")).definirRotulo(QStringLiteral("Conferente"));
    Q.definirCampo(QStringLiteral("carobs")).definirRotulo(QStringLiteral("Observação")).definirTamanho(254);
    Q.definirCampo(QStringLiteral("caracao")).definirTamanho(254);
    // The five calculated fields have no column in kColunasCar, so they are filled by
    // QCarCalcFields and take no part in the update.
    Q.adicionarCampoCalculado(QStringLiteral("Qtde"), TipoCampo::Inteiro);
    Q.adicionarCampoCalculado(QStringLiteral("Valor"), TipoCampo::Decimal).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.adicionarCampoCalculado(QStringLiteral("Peso"), TipoCampo::Decimal).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.adicionarCampoCalculado(QStringLiteral("Volume"), TipoCampo::Inteiro);
    Q.adicionarCampoCalculado(QStringLiteral("Entregas"), TipoCampo::Inteiro);
    Q.aoCalcularCampos = [this](TDataSet &ds) { QCarCalcFields(ds); };
}

void TDMCarregamento::AbrirCarregamento(int carcod, int empresa)
{
    // No positive code equals -1, so the totals are read afresh even when the same loading is
    // opened again. It is set before the open so that calculations run by the open already see it.
    m_codigoTotais = -1;
    AbrirComParametros(QVariantList{carcod, empresa});
}

// ---------------------------------------------------------------- saving

void TDMCarregamento::Gravar()
{
    // The post happens inside the transaction because it runs QBeforePost, which takes the code
    // and number there.
    TControleTransacao::Executar(this, [this] {
        if (Q.editando()) {
            Q.gravar();
        } else if (Q.ativo() && !Q.vazio() && Q.situacaoRegistro() == SituacaoRegistro::Inserido) {
            // an earlier save of this new loading failed: its number is taken again under
            // this transaction's lock
            Q.editar();
            // The row is no longer in insertion at this point, but it still counts as Inserido,
            // and that is what sends QBeforePost to numerarNovo again.
            Q.gravar();
        }
        if (Q.atualizacoesPendentes()) AplicarAtualizacoesTransacao(&Ds);
    });
    // Reached only when the save raised nothing; the totals typed so far then give way to those in
    // the database.
    RecarregarTotais();
}

void TDMCarregamento::QNewRecord(TDataSet &ds)
{
    // vehicle and driver stay empty, so the required check names them
    ds.campo(QStringLiteral("carcod")).definirValor(0);
    ds.campo(QStringLiteral("carempparcod")).definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("carsta")).definirValor(QStringLiteral("MT"));
    ds.campo(QStringLiteral("car_conf_cega_liberado")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("carnum")).limpar();
    m_totais = {};
    // Code 0 is never looked up by QCarCalcFields, so a new loading shows the emptied totals and
    // not those of the loading shown before.
    m_codigoTotais = 0;
}

void TDMCarregamento::QBeforePost(TDataSet &ds)
{
    // Both checks come before the numbering, so a row they refuse by raising has taken no code or
    // number.
    ValidarCamposObrigatorios(&Ds);
    ValidarRegistro(ds);
    // The first post finds the dataset in insertion; a repeated post after a failed write finds it
    // in edition with the row still Inserido. Testing only the state would stamp that second case
    // as an alteration and keep its old number.
    const bool novo = ds.estado() == EstadoDataSet::Insercao || ds.situacaoRegistro() == SituacaoRegistro::Inserido;
    if (novo) {
        numerarNovo(ds);
        return;
    }
    ds.campo(QStringLiteral("caraltusuparcod")).definirValor(ParceiroUsuarioLogado);
    ds.campo(QStringLiteral("caralthorario")).definirValor(DataHoraServidor());
}

void TDMCarregamento::numerarNovo(TDataSet &ds)
{
    TCampo &empresa = ds.campo(QStringLiteral("carempparcod"));
    // The company must be settled first, because the number below is taken for it.
    if (empresa.inteiro() <= 0) empresa.definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("carcadusuparcod")).definirValor(ParceiroUsuarioLogado);
    ds.campo(QStringLiteral("carcadhorario")).definirValor(DataHoraServidor());
    TCampo &codigo = ds.campo(QStringLiteral("carcod"));
    // A code already taken is kept, while the number is taken anew at each post. If a save with
    // code 512 and number 40 fails, the next one keeps 512 and asks for a number again.
    if (codigo.inteiro() <= 0) codigo.definirValor(ProximoCodigoCarregamento());
    ds.campo(QStringLiteral("carnum")).definirValor(ProximoNumeroCarregamento(empresa.inteiro()));
}

void TDMCarregamento::QAfterDelete(TDataSet &ds)
{
    AplicarExclusao(&Ds);
    TDataModuleBase::QAfterDelete(ds);
}

// ---------------------------------------------------------------- totals

void TDMCarregamento::QCarCalcFields(TDataSet &ds)
{
    const int carcod = ds.campo(QStringLiteral("carcod")).inteiro();
    // Reads once per loading: the first calculation for code 812 reads and stores 812, and later
    // ones reuse m_totais. This is also what lets unsaved changes by AtualizarTotais survive a
    // recalculation.
    if (carcod > 0 && carcod != m_codigoTotais) {
        m_totais = LerTotaisCarregamento(carcod, ds.campo(QStringLiteral("carempparcod")).inteiro());
        m_codigoTotais = carcod;
    }
    ds.campo(QStringLiteral("Qtde")).definirValor(m_totais.Qtde);
    ds.campo(QStringLiteral("Valor")).definirValor(QVariant::fromValue(m_totais.Valor));
    ds.campo(QStringLiteral("Peso")).definirValor(QVariant::fromValue(m_totais.Peso));
    // Volume is an integer field over a decimal total, so the total is rounded first; parteInteira
    // alone would turn 7.9 into 7.
    ds.campo(QStringLiteral("Volume")).definirValor(int(ArredondarMetadePar(m_totais.Volume).parteInteira()));
    ds.campo(QStringLiteral("Entregas")).definirValor(m_totais.Entregas);
}

void TDMCarregamento::AtualizarTotais(const QString &operacao, int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor)
{
    ::AtualizarTotais(m_totais, operacao, entregas, volume, peso, valor);
    // Copies the changed m_totais into the fields through QCarCalcFields. m_codigoTotais is left
    // as it is, so a loading already read isn't read again over the change.
    Q.recalcularCampos();
}

void TDMCarregamento::IncluirPedidoTotais(int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor)
{
    AtualizarTotais(QStringLiteral("i"), entregas, volume, peso, valor);
}

void TDMCarregamento::RetirarPedidoTotais(int entregas, const Decimal &volume, const Decimal &peso, const Decimal &valor)
{
    AtualizarTotais(QStringLiteral("r"), entregas, volume, peso, valor);
}

void TDMCarregamento::RecarregarTotais()
{
    m_codigoTotais = -1;
    // With no row or no code yet, QCarCalcFields reads nothing, so the old totals would stay on
    // screen unless emptied here.
    if (!Q.ativo() || Q.vazio() || Q.campo(QStringLiteral("carcod")).inteiro() <= 0) m_totais = {};
    Q.recalcularCampos();
}
