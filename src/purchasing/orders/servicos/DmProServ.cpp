/*
 * Validates, stamps and saves the rows of proserv and keeps the observation text alongside them.
 * The form hands over the memo text with EntregarObservacao before the save. Posting the row then
 * runs ValidarRegistro, QAfterPost, AplicarAtualizacoes and AposAplicarAtualizacoes, which ends in
 * GravarObservacao. While m_gravando is set, scrolling does not reload the record, so the loaded
 * observation stays available for the comparison. EncerrarGravacao must follow the save to lift
 * that hold.
 */
#include "purchasing/orders/servicos/DmProServ.h"

#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

TDmProServ::TDmProServ(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("proserv"), {QStringLiteral("proservcod")},
                          {QStringLiteral("proservcod"), QStringLiteral("proservdes"), QStringLiteral("proservun"), QStringLiteral("proservref"),
                           QStringLiteral("proservncm"), QStringLiteral("proservvl"), QStringLiteral("proservcadusuparcod"),
                           QStringLiteral("proservcadhorario"), QStringLiteral("proservaltusuparcod"), QStringLiteral("proservalthorario")})
{
    NomeSequencia = QStringLiteral("proserv_proservcod_seq");
    CampoFocoNovoRegistro = QStringLiteral("proservdes");
    Q.definirCampo(QStringLiteral("proservcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("proservdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(120).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("proservun")).definirRotulo(QStringLiteral("Unidade")).definirTamanho(10);
    Q.definirCampo(QStringLiteral("proservref")).definirRotulo(QStringLiteral("Referência")).definirTamanho(20);
    Q.definirCampo(QStringLiteral("proservncm")).definirRotulo(QStringLiteral("NCM")).definirTamanho(40);
    Q.definirCampo(QStringLiteral("proservvl")).definirRotulo(QStringLiteral("Valor")).definirObrigatorio(true);
    // :0 takes the key of the service to be deleted; one row found in servi is enough to refuse,
    // hence the limit 1.
    RecusarExclusaoSe(QStringLiteral("select serviproservcod from servi where serviproservcod = :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Serviço está sendo utilizado Nota Fiscal de Serviço!"));
}

void TDmProServ::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    // A new service starts at zero, a value ValidarRegistro refuses, so a price has to be typed
    // before the row can be saved.
    ds.campo(QStringLiteral("proservvl")).definirValor(0);
    for (const char *c : {"proservun", "proservref", "proservncm"}) ds.campo(QLatin1String(c)).definirValor(QString());
}

void TDmProServ::ValidarRegistro(TDataSet &ds)
{
    TDataModuleCadastro::ValidarRegistro(ds);
    TCampo &valor = ds.campo(QStringLiteral("proservvl"));
    // The test is written as "not above zero", so 0 and -1 are both refused while 0.01 passes; the
    // field goes along with the exception.
    if (!(valor.decimal() > Decimal())) throw TExcecaoDataSet(QStringLiteral("O valor do serviço deve ser maior que zero."), &valor, true);
    // An insertion fills the two "cad" columns and any other state the two "alt" ones, so an
    // alteration leaves the creator and creation time as they were.
    const bool novo = ds.estado() == EstadoDataSet::Insercao;
    ds.campo(novo ? QStringLiteral("proservcadusuparcod") : QStringLiteral("proservaltusuparcod")).definirValor(ParceiroUsuarioLogado);
    ds.campo(novo ? QStringLiteral("proservcadhorario") : QStringLiteral("proservalthorario")).definirValor(DataHoraServidor());
    // Blanks are trimmed on both sides of the comparison: " FRETE " collides with a stored
    // "FRETE". Excluding the row's own code lets a service be saved again under its unchanged
    // description.
    const QString descricao = ds.campo(QStringLiteral("proservdes")).texto().trimmed();
    if (ValorInteiro(SelecionarValor(QStringLiteral("select proservcod from proserv where trim(proservdes) = :0 and proservcod <> :1"),
                                     {descricao, ds.campo(QStringLiteral("proservcod")).inteiro()})) > 0)
        throw Excecao(QStringLiteral("A Descrição: '") + descricao + QStringLiteral("' já está sendo utilizada."));
}

int TDmProServ::codigo() const
{
    // 0 stands for "no record", which is why the callers test for a code above zero before they
    // query.
    return Q.ativo() && !Q.vazio() ? Q.campo(QStringLiteral("proservcod")).inteiro() : 0;
}

void TDmProServ::CarregarObservacao()
{
    const int cod = codigo();
    Observacao = cod > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select proservobs from proserv where proservcod = :0 "), cod)) : QString();
    // This second copy is what GravarObservacao compares with the memo text to decide whether an
    // UPDATE is needed.
    m_observacaoCarregada = Observacao;
}

void TDmProServ::EntregarObservacao(const QString &texto)
{
    // The text is stored before the flag is raised, and it must arrive before the post, because
    // GravarObservacao runs inside it.
    m_observacaoAGravar = texto;
    m_gravando = true;
}

void TDmProServ::EncerrarGravacao(bool mostrar)
{
    // The flag has to fall first: from here on QAfterScroll reloads again. With mostrar false the
    // loaded texts stay untouched, as a refused save needs.
    m_gravando = false;
    if (mostrar) CarregarDadosRegistro();
}

void TDmProServ::GravarObservacao()
{
    // Updates applied outside a save started by EntregarObservacao, or with unchanged text, send
    // no UPDATE.
    if (!m_gravando || m_observacaoAGravar == m_observacaoCarregada) return;
    ExecutarComando(QStringLiteral("update proserv set proservobs = :0 where proservcod = :1 "), {m_observacaoAGravar, codigo()});
}

void TDmProServ::CarregarDadosRegistro()
{
    // Cleared before the query, so a record without code or without a result does not keep the
    // names of the previous one.
    NomeCriador.clear();
    NomeAlterador.clear();
    DescricaoNCM.clear();
    const int cod = codigo();
    if (cod > 0) {
        const QVariantList v = SelecionarValor(QStringLiteral("select (select pardes from par where parcod = proservcadusuparcod), "
                                                              "(select pardes from par where parcod = proservaltusuparcod), "
                                                              "(select ncmdes from ncm where ncmnum = proservncm) "
                                                              "from proserv where proservcod = :0 "),
                                               cod)
                                   .toList();
        // The three subselects come back as one list in the order selected; a result of another
        // size leaves the names empty.
        if (v.size() == 3) {
            NomeCriador = ValorTexto(v[0]);
            NomeAlterador = ValorTexto(v[1]);
            DescricaoNCM = ValorTexto(v[2]);
        }
    }
    CarregarObservacao();
}

void TDmProServ::QAfterScroll(TDataSet &ds)
{
    // A reload in mid-save would replace m_observacaoCarregada, and the changed memo would then be
    // compared with the wrong text.
    if (!m_gravando) CarregarDadosRegistro();
    TDataModuleCadastro::QAfterScroll(ds);
}

void TDmProServ::QAfterPost(TDataSet &ds)
{
    TDataModuleCadastro::QAfterPost(ds);
    if (ds.atualizacoesPendentes()) AplicarAtualizacoes();
}

void TDmProServ::AposAplicarAtualizacoes() { GravarObservacao(); }
