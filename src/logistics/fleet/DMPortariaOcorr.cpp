/*
 * Keeps the portariaocorr rows through the base register module and adds defaults, user and time
 * stamps and the refusal to touch an occurrence in use. A post stamps the row and sets Acao, and
 * GravarAcaoObservacao then writes that word with Observacao by a separate statement, so it has to
 * run after the post and while the dataset still stands on the saved row. Moving to another record
 * refills Observacao from the table.
 */
#include "logistics/fleet/DMPortariaOcorr.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {
// The action word and the observation are left out of this list, which is why they have their own
// select and update below.
const QStringList kColunasPortariaOcorr = {
    QStringLiteral("portocorrcod"),        QStringLiteral("portocorrdes"),          QStringLiteral("portocorrcadusuparcod"),
    QStringLiteral("portocorrcadhorario"), QStringLiteral("portocorraltusuparcod"), QStringLiteral("portocorralthorario"),
    QStringLiteral("portocorrempparcod"),  QStringLiteral("portocorrsta"),          QStringLiteral("portocorrveicod"),
    QStringLiteral("portocorrmotparcod"),  QStringLiteral("portocorrservportcod"),  QStringLiteral("portocorrservportvl")};
} // namespace

TDMPortariaOcorr::TDMPortariaOcorr(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("portariaocorr"), {QStringLiteral("portocorrcod")}, kColunasPortariaOcorr)
{
    Q.nome = QStringLiteral("QPortariaOcorr");
    NomeSequencia = QStringLiteral("portariaocorr_portocorrcod_seq");
    Q.definirCampo(QStringLiteral("portocorrcod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("portocorrdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("portocorrsta")).definirRotulo(QStringLiteral("Status")).definirTamanho(1).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("portocorrveicod")).definirRotulo(QStringLiteral("Veículo")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("portocorrmotparcod")).definirRotulo(QStringLiteral("Motorista")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("portocorrempparcod")).definirRotulo(QStringLiteral("Empresa"));
    Q.definirCampo(QStringLiteral("portocorrservportcod")).definirRotulo(QStringLiteral("Serviço"));
    Q.definirCampo(QStringLiteral("portocorrservportvl")).definirRotulo(QStringLiteral("Valor do Serviço")).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    CampoFocoNovoRegistro = QStringLiteral("portocorrdes");
    // Each query takes the field's value as :0 and has to find a row. Company and service get this
    // check too, although only vehicle and driver are marked as required above.
    ExigirCodigoExistente(QStringLiteral("portocorrveicod"), QStringLiteral("select veicod from vei where veicod = :0"));
    ExigirCodigoExistente(QStringLiteral("portocorrmotparcod"), QStringLiteral("select motparcod from mot where motparcod = :0"));
    ExigirCodigoExistente(QStringLiteral("portocorrempparcod"), QStringLiteral("select empparcod from emp where empparcod = :0"));
    ExigirCodigoExistente(QStringLiteral("portocorrservportcod"), QStringLiteral("select servportcod from servicoportaria where servportcod = :0"));
    RecusarExclusaoSe(QStringLiteral("select portcod from portaria where portportocorrcod = :0 limit 1"), kMensagemOcorrenciaExclusaoRejeitada);
    // Refuses as the edit begins, before anything is typed. An event may still be created between
    // this moment and the save, which is what ConfirmarAlteracaoPermitida covers.
    Q.antesEditar = [](TDataSet &ds) {
        if (EmUsoNaPortaria(ds.campo(QStringLiteral("portocorrcod")).inteiro())) throw Excecao(kMensagemOcorrenciaAlteracaoRejeitada);
    };
}

bool TDMPortariaOcorr::EmUsoNaPortaria(int portocorrcod)
{
    // A code of zero or less is answered with false without asking the database.
    return portocorrcod > 0 && ExisteRegistro(QStringLiteral("select 1 from portaria where portportocorrcod = :0 limit 1"), portocorrcod);
}

void TDMPortariaOcorr::ConfirmarAlteracaoPermitida() const
{
    const int codigo = Q.campo(QStringLiteral("portocorrcod")).inteiro();
    if (codigo <= 0) return;
    // The lock comes before the test. A gatehouse transaction that locks the same row has either
    // ended, so its event is seen below, or waits until this one ends. Testing first would leave a
    // gap between the answer and the lock.
    ExecutarComando(QStringLiteral("select 1 from portariaocorr where portocorrcod = :0 for update"), codigo);
    if (EmUsoNaPortaria(codigo)) throw Excecao(kMensagemOcorrenciaAlteracaoRejeitada);
}

void TDMPortariaOcorr::QNewRecord(TDataSet &ds)
{
    TDataModuleCadastro::QNewRecord(ds);
    ds.campo(QStringLiteral("portocorrempparcod")).definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("portocorrsta")).definirValor(QStringLiteral("A"));
}

void TDMPortariaOcorr::QBeforePost(TDataSet &ds)
{
    TDataModuleCadastro::QBeforePost(ds);
    // The dataset's state picks the pair of columns: an insertion fills portocorrcadusuparcod and
    // portocorrcadhorario, a change fills portocorraltusuparcod and portocorralthorario. A change
    // thus leaves the creation stamps as they were.
    const bool insercao = ds.estado() == EstadoDataSet::Insercao;
    const QString prefixo = insercao ? QStringLiteral("portocorrcad") : QStringLiteral("portocorralt");
    ds.campo(prefixo + QStringLiteral("usuparcod")).definirValor(CodigoOuNulo(ParceiroUsuarioLogado));
    // The time comes from the server, so stamps made on different workstations follow one clock.
    ds.campo(prefixo + QStringLiteral("horario")).definirValor(DataHoraServidor());
    Acao = insercao ? QStringLiteral("INSERCAO") : QStringLiteral("ALTERACAO");
}

void TDMPortariaOcorr::QAfterScroll(TDataSet &ds)
{
    TDataModuleCadastro::QAfterScroll(ds);
    // With no row or no key the text is emptied without a query, so the observation of the
    // previous record does not linger and get written to another one.
    const int codigo = ds.vazio() ? 0 : ds.campo(QStringLiteral("portocorrcod")).inteiro();
    Observacao = codigo > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select portocorrobs from portariaocorr where portocorrcod = :0"), codigo))
                            : QString();
}

void TDMPortariaOcorr::GravarAcaoObservacao() const
{
    ExecutarComando(QStringLiteral("update portariaocorr set portocorracao =:0, portocorrobs = :1 where portocorrcod =:2 "),
                    QVariantList{Acao, Observacao, Q.campo(QStringLiteral("portocorrcod")).valor()});
}
