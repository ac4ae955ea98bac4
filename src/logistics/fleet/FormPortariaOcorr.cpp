/*
 * Builds the window for gatehouse occurrences on the CRUD base and drives its save, delete,
 * service choice and print. The row's own fields are bound to DM->Q, but the observation is an
 * unbound memo, passed by hand through DM->Observacao. Code fields show a description looked up
 * from their code, refreshed by the lookups and, on a change of record, by carregarDescricoes.
 * State changes reported by EstadoCRUD1 open and close the list buttons and the memo.
 */
#include "logistics/fleet/FormPortariaOcorr.h"

#include "framework/core/Excecao.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/data/RetratoEdicao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The two queries behind a code field: descricao takes the exact code in :0 and returns its text,
// lista takes a like pattern on the text and returns the code in its first column. The literals
// hold accented aliases, so they are converted with fromUtf8 and not fromLatin1.
struct TLookupOcorrencia {
    const char *descricao;
    const char *lista;
};
const TLookupOcorrencia kLookupOcorrVeiculo{"select veides from vei where veicod = :0",
                                            "select veicod, veides from vei where veides like :0 order by veides"};
// A company is a row of par that also has a row in emp. The join is in both queries, so the code
// of a partner that is no company finds no description, just as the list does not offer it.
const TLookupOcorrencia kLookupOcorrEmpresa{"select pardes from par join emp on empparcod = parcod where empparcod = :0",
                                            "select parcod as \"Codigo\", pardes as \"Descrição\" from par join emp on empparcod = parcod"
                                            " where pardes like :0 order by pardes"};
const TLookupOcorrencia kLookupOcorrMotorista{"select pardes from par join mot on motparcod = parcod where motparcod = :0",
                                              "select parcod as codigo, pardes as nome from par join mot on motparcod = parcod"
                                              " where pardes like :0 order by pardes"};
// The valor column is there for the user to see in the list. The value that reaches the record is
// read again by SelecionarServico.
const TLookupOcorrencia kLookupOcorrServico{"select servportdes from servicoportaria where servportcod = :0",
                                            "select servportcod as codigo, servportdes as nome, servportvl as valor from servicoportaria"
                                            " where servportdes like :0 order by servportdes"};

} // namespace

TFormPortariaOcorr::TFormPortariaOcorr(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formportariaocorr"), pai)
{
    setObjectName(QStringLiteral("FormPortariaOcorr"));
    setWindowTitle(QStringLiteral("Manutenção de Ocorrências de Portaria"));
    definirTitulo(QStringLiteral("OCORRÊNCIA DE PORTARIA [v17.05.03.01]"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("portocorrdes"), 80);
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    // Makes one row of code edit, list button and description. The button and the description are
    // created first because adicionarCampo receives them to place beside the edit. Both come in as
    // references to pointers, so the call for vehicles, for instance, fills bbVei and EditVeiDes.
    auto codigo = [this](const char *nome, const char *rotulo, const char *campo, QToolButton *&botao, const char *nomeBotao, const char *dica,
                         QLineEdit *&descricao, const char *nomeDescricao) {
        botao = Painel->criarBotaoLista(QString::fromLatin1(nomeBotao), QString::fromUtf8(dica));
        descricao = Painel->criarDescricao(QString::fromLatin1(nomeDescricao));
        QLineEdit *e = Painel->adicionarCampo(QString::fromLatin1(nome), QString::fromUtf8(rotulo), QString::fromLatin1(campo), 9, {botao, descricao});
        TCompCtrl::Create(e)->SomenteNumeros();
        return e;
    };
    DBEditVeiCod = codigo("DBEditVeiCod", "Veículo", "portocorrveicod", bbVei, "bbVei", "Listagem de Veículos", EditVeiDes, "EditVeiDes");
    DBEditMotCod = codigo("DBEditMotCod", "Motorista", "portocorrmotparcod", bbMot, "bbMot", "Listagem de Motoristas", EditMotDes, "EditMotDes");
    // No dataset field is tied to this memo: carregarDescricoes fills it and tbGravarClick reads
    // it back.
    MemoObs = new QPlainTextEdit(Painel);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(90);
    Painel->adicionarLinha(QStringLiteral("Observação"), {MemoObs});
    DBEditEmpCod = codigo("DBEditEmpCod", "Empresa", "portocorrempparcod", bbEmp, "bbEmp", "Listagem de Empresas", EditEmpDes, "EditEmpDes");
    DBEditServCod = codigo("DBEditServCod", "Serviço", "portocorrservportcod", bbServ, "bbServ", "Listagem de Serviços de Portaria", EditServDes,
                           "EditServDes");
    DBEditServVl = Painel->adicionarCampo(QStringLiteral("DBEditServVl"), QStringLiteral("Valor do Serviço"), QStringLiteral("portocorrservportvl"), 15);
    TCompCtrl::Create(DBEditServVl)->SomenteNumeros();

    VincularLookupCodigo(DBEditVeiCod, bbVei, QString::fromUtf8(kLookupOcorrVeiculo.descricao), QString::fromUtf8(kLookupOcorrVeiculo.lista), {EditVeiDes});
    VincularLookupCodigo(DBEditMotCod, bbMot, QString::fromUtf8(kLookupOcorrMotorista.descricao), QString::fromUtf8(kLookupOcorrMotorista.lista),
                         {EditMotDes});
    VincularLookupCodigo(DBEditEmpCod, bbEmp, QString::fromUtf8(kLookupOcorrEmpresa.descricao), QString::fromUtf8(kLookupOcorrEmpresa.lista),
                         {EditEmpDes});
    // the list of services also gives the trip its value (connected first: the lookup leaves
    // the button to the window)
    connect(bbServ, &QToolButton::clicked, this, [this] {
        // m_lookupServico is read at the click, so it is already set although its assignment
        // stands below. After a choice the code is taken from the edit; a blank or non-numeric
        // text gives 0.
        if (m_lookupServico && m_lookupServico->Pesquisar(bbServ)) SelecionarServico(DBEditServCod->text().trimmed().toInt());
    });
    m_lookupServico = VincularLookupCodigo(DBEditServCod, bbServ, QString::fromUtf8(kLookupOcorrServico.descricao),
                                          QString::fromUtf8(kLookupOcorrServico.lista), {EditServDes});

    tbImprimirOcorr = new QToolButton(ToolBar1);
    tbImprimirOcorr->setObjectName(QStringLiteral("tbImprimirOcorr"));
    tbImprimirOcorr->setText(QStringLiteral("Impr.Ocorr."));
    tbImprimirOcorr->setToolTip(QStringLiteral("Imprime a ocorrência de portaria"));
    ToolBar1->addWidget(tbImprimirOcorr);
    connect(tbImprimirOcorr, &QToolButton::clicked, this, [this] { tbImprimirOcorrClick(); });

    ConfigurarExclusao(QStringLiteral("portocorrdes"), QStringLiteral("a Ocorrência de Portaria"));
    ConfigurarBusca(QStringLiteral("select portocorrcod, portocorrdes from portariaocorr where portocorrdes like :0 order by portocorrdes"),
                    QStringLiteral("portocorrdes"));
    // The hooks come after all the controls are built, since they use the buttons, the memo and
    // the descriptions.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { habilitarListas(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { carregarDescricoes(); };
    // The hook answers later changes of state only, so the closed state is set by hand here.
    habilitarListas(false);
}

// The memo becomes read-only and not disabled, so a long observation can still be scrolled and
// copied outside an edit.
void TFormPortariaOcorr::habilitarListas(bool editando)
{
    for (QToolButton *b : {bbVei, bbMot, bbEmp, bbServ}) b->setEnabled(editando);
    MemoObs->setReadOnly(!editando);
}

// Looks up the four descriptions from the codes in the current record. With the dataset closed or
// empty the keys go as null variants, so no field is read from a record that does not exist.
void TFormPortariaOcorr::carregarDescricoes()
{
    TDataSet &ds = DM->Q;
    const bool registro = ds.ativo() && !ds.vazio();
    auto chave = [&](const char *campo) { return registro ? ds.campo(QString::fromLatin1(campo)).valor() : QVariant(); };
    CarregarDescricoes(QString::fromUtf8(kLookupOcorrVeiculo.descricao), chave("portocorrveicod"), {EditVeiDes});
    CarregarDescricoes(QString::fromUtf8(kLookupOcorrMotorista.descricao), chave("portocorrmotparcod"), {EditMotDes});
    CarregarDescricoes(QString::fromUtf8(kLookupOcorrEmpresa.descricao), chave("portocorrempparcod"), {EditEmpDes});
    CarregarDescricoes(QString::fromUtf8(kLookupOcorrServico.descricao), chave("portocorrservportcod"), {EditServDes});
    // During an edit the memo holds what the user is typing, and the stored text must not replace
    // it.
    if (!ds.editando()) MemoObs->setPlainText(DM->Observacao);
}

// Ignores the call outside an edit, and leaves the record as it is when no service has the code.
// Otherwise a value typed earlier is replaced: a service 7 registered at 35.00 sets the code to 7
// and the trip's value to 35.00.
void TFormPortariaOcorr::SelecionarServico(int servportcod)
{
    TDataSet &ds = DM->Q;
    if (!ds.editando()) return;
    const auto q = AbrirConsulta(QStringLiteral("select servportvl from servicoportaria where servportcod = :0"), servportcod);
    if (q->vazia()) return;
    ds.campo(QStringLiteral("portocorrservportcod")).definirValor(servportcod);
    ds.campo(QStringLiteral("portocorrservportvl")).definirValor(q->valor(0));
    CarregarDescricoes(QString::fromUtf8(kLookupOcorrServico.descricao), servportcod, {EditServDes});
}

void TFormPortariaOcorr::tbGravarClick()
{
    TDataSet &q = DM->Q;
    if (!q.editando()) return;
    // Must come before the snapshot, so that retrato holds the record after this update and a
    // restore brings back that same content.
    q.atualizarRegistro();
    DM->Observacao = MemoObs->toPlainText();
    TRetratoEdicao retrato(q);
    const bool gravado = ExecutarGravacao([&] {
        try {
            TControleTransacao::Executar(this, [&] {
                // the refusal tested again under the occurrence's lock, which the gatehouse takes too
                if (q.estado() == EstadoDataSet::Edicao) DM->ConfirmarAlteracaoPermitida();
                q.gravar();
                if (q.editando()) throw Abortar();   // the post was refused quietly
                // Pending changes are applied inside the transaction, but confirmarAtualizacoes
                // waits until Executar has returned. Confirmed any earlier, a row whose
                // transaction then failed would count as stored.
                if (q.atualizacoesPendentes()) q.aplicarAtualizacoes();
                DM->GravarAcaoObservacao();
            });
        } catch (...) {
            // a failure after the post puts the record back as typed
            if (!q.editando()) retrato.Restaurar();
            // Thrown on so that the confirmation below is skipped and ExecutarGravacao learns of
            // the failure.
            throw;
        }
        q.confirmarAtualizacoes();
    });
    // Reached after a successful save only, so what listens to this hook works on the saved
    // record. The hook may be unset, hence the test.
    if (gravado && q.aposRolar) q.aposRolar(q);
}

// An empty text from RecusaExclusao means the record may go; the base class then carries on with
// the deletion.
void TFormPortariaOcorr::tbExcluirClick()
{
    TDataSet &q = DM->Q;
    if (!q.ativo() || q.vazio()) return;
    // asked before the question: nothing is confirmed for a record that may not go
    const QString recusa = DM->RecusaExclusao();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    TFormCRUDModulo::tbExcluirClick();
}

void TFormPortariaOcorr::tbImprimirOcorrClick()
{
    TDataSet &q = DM->Q;
    // A closed or empty dataset gives 0, which falls into the same message as a record without a
    // positive code.
    const int codigo = q.ativo() && !q.vazio() ? q.campo(QStringLiteral("portocorrcod")).inteiro() : 0;
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma ocorrência!"), tmInformacao);
        return;
    }
    // Nothing is written here; the wrapper lets a failure of the report take the same path as a
    // failure of a save.
    ExecutarGravacao([&] {
        TRelatorioVisualizador r(QStringLiteral("zb_ocorrencia_portaria_duplo"));
        r.AdicionarParametro(QStringLiteral("P_OCORRCOD"), QString::number(codigo));
        r.Visualizar(frVisualizar);
    });
}
