/*
 * Builds the maintenance window for entry tax groups on table gtentr and keeps its controls in
 * step with the current record. The constructor sets the list and search queries, lays out the
 * fields and hooks two events: a state change enables or locks the controls, a record change first
 * loads the CFOP description and then does the same. Deletion is overridden to hand the data
 * module's refusal to the confirmation helper.
 */
#include "registers/products/fiscal/FormGtEntr.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/products/fiscal/DMGT.h"
#include "registers/products/fiscal/PaginaCadastro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Pairs each text with its position in the list, so the third text gets the value 2. The order of
// the TDMGT lists is therefore part of the data: moving an entry would change what the numbers
// already stored in gtentr_modbcicms and gtentr_modbcicmsret mean.
TOpcoesCombo modalidadesGtEntr(const QStringList &textos)
{
    TOpcoesCombo r;
    for (int i = 0; i < textos.size(); ++i) r.append({textos[i], i});
    return r;
}

} // namespace

TFormGtEntr::TFormGtEntr(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formgtentr"), pai)
{
    setObjectName(QStringLiteral("FormGtEntr"));
    setWindowTitle(QStringLiteral("Manutenção de Grupos de Tributações de Entrada"));
    definirTitulo(QStringLiteral("Grupo de Tributação de Entrada"));
    definirTopicoAjuda(49);
    ConfigurarListagem(QStringLiteral("Grupos de Tributações"), QStringLiteral("select gtentrcod,gtentr_des from gtentr order by gtentr_des"));
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    MostrarBotaoBarra(this, QStringLiteral("tbCopiar"), false);
    ConfigurarBusca(QStringLiteral("select gtentrcod,gtentr_des from gtentr where gtentr_des like :0 order by gtentr_des"),
                    QStringLiteral("gtentr_des"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("gtentr_des"), 254);
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    auto *pagina = new TPaginaCadastro(Painel, Painel);
    Painel->adicionarLinha(QString(), {pagina});
    pagina->grupo(QStringLiteral("ICMS"));
    ComboModBC = pagina->opcoes(QStringLiteral("ComboModBC"), QStringLiteral("Modalidade B.Calc.ICMS"), QStringLiteral("gtentr_modbcicms"),
                                modalidadesGtEntr(TDMGT::ModalidadesICMS));
    pagina->valor(QStringLiteral("DBEditPauta"), QStringLiteral("Pauta"), QStringLiteral("gtentr_pauta"));
    pagina->valor(QStringLiteral("DBEditAliq"), QStringLiteral("Alíquota"), QStringLiteral("gtentr_aliqicms"));
    pagina->valor(QStringLiteral("DBEditRed"), QStringLiteral("% Redução"), QStringLiteral("gtentr_percrbcicms"))
        ->setToolTip(QStringLiteral("Coloque o percentual que a base de cálculo corresponderá do total"));
    pagina->marcacao(QStringLiteral("DBCheckBoxIsento"), QStringLiteral("Isento"), QStringLiteral("gtentr_isento"));
    // The first query turns a typed code into its description and the second searches by
    // description; :0 is the code in one and the search text in the other. Both demand
    // cfopnat='E', so an exit CFOP is neither found by code nor listed.
    CFOP = pagina->codigo(QStringLiteral("DBEditCFOP"), QStringLiteral("C.F.O.P."), QStringLiteral("gtentr_cfopcod"), 4, QStringLiteral("bbCFOP"),
                          {QStringLiteral("EditCFOPDes")},
                          ProvedorCodigo(QStringLiteral("select Cast(cfopdes as varchar(200)) from cfop where cfopcod=:0 and cfopnat='E' "),
                                         QStringLiteral("select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes like :0 and "
                                                        "cfopnat='E' order by cfopdes")));
    // No description box is given here, so the exact query returns just the code, enough to show
    // that it exists, and the record-change handler has nothing to load for it.
    CST = pagina->codigo(QStringLiteral("DBEditCST"), QStringLiteral("Sit. Tributária (CST)"), QStringLiteral("gtentr_cst"), 4, QStringLiteral("bbCST"),
                         {},
                         ProvedorCodigo(QStringLiteral("select cstcod from cst where cstcod=:0"),
                                        QStringLiteral("select cstcod as CST,csttributacao AS DESCRICAO,cstorigem AS ORIGEM from cst where "
                                                       "cstorigem like :0 order by csttributacao;")),
                         false);
    pagina->texto(QStringLiteral("DBEditLegenda"), QStringLiteral("Legenda"), QStringLiteral("gtentr_legenda"), 10);
    pagina->valor(QStringLiteral("DBEditDescIsencao"), QStringLiteral("%Desc. Isenção Condicional"), QStringLiteral("gtentr_perc_desconto_isencao"));
    pagina->grupo(QStringLiteral("Substituição Tributária"), true);   // beside ICMS: the window fits a laptop screen
    ComboModBCST = pagina->opcoes(QStringLiteral("ComboModBCST"), QStringLiteral("Modalidade B.Calc.ICMS"), QStringLiteral("gtentr_modbcicmsret"),
                                  modalidadesGtEntr(TDMGT::ModalidadesICMSST));
    pagina->valor(QStringLiteral("DBEditAliqST"), QStringLiteral("Alíquota"), QStringLiteral("gtentr_aliqicmsret"));
    pagina->valor(QStringLiteral("DBEditIVA"), QStringLiteral("I.V.A."), QStringLiteral("gtentr_aliqiva"));
    pagina->valor(QStringLiteral("DBEditRedST"), QStringLiteral("% Redução"), QStringLiteral("gtentr_percrbcicmsret"));
    pagina->valor(QStringLiteral("DBEditPautaST"), QStringLiteral("Pauta"), QStringLiteral("gtentr_pautaret"));
    // An empty title starts a new group, so the message does not end up among the substitution
    // fields.
    pagina->grupo(QString());
    DBMemoMensagem = pagina->memo(QStringLiteral("DBMemoMensagem"), QStringLiteral("Mensagem"), QStringLiteral("gtentr_mens"));

    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarControles(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) {
        TDataSet *ds = dataSet();
        // A closed or empty dataset gives a null code instead of a read from a record that is not
        // there. The query below has one column for the one edit in its list; a further
        // description needs both, in the same order.
        const QVariant codigo = ds && ds->ativo() && !ds->vazio() ? ds->campo(QStringLiteral("gtentrcod")).valor() : QVariant();
        CarregarDescricoes(QStringLiteral("Select Cast((select cfopdes from cfop where cfopcod=gtentr_cfopcod) as varchar(254)) from gtentr "
                                          "where gtentrcod= :0"),
                           codigo, {CFOP.descricoes[0]});
        atualizarControles();
    };
}

// Without a dataset editando is false and these controls lock. The memo becomes read-only instead
// of disabled, so a long message can still be scrolled and copied while browsing.
void TFormGtEntr::atualizarControles()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (TCampoCodigo *c : {&CFOP, &CST}) c->botao->setEnabled(editando);
    for (QComboBox *c : {ComboModBC, ComboModBCST}) c->setEnabled(editando);
    DBMemoMensagem->setReadOnly(!editando);
}

void TFormGtEntr::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet *ds = dataSet();
    // With no record, or an edit under way, the click does nothing. RecusaExclusao is an argument
    // of the call below, so it is worked out before the helper starts.
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    ExcluirRegistroConfirmado(FonteDados, ds->campo(QStringLiteral("gtentr_des")).texto(), QStringLiteral("o Grupo de Tributação de Entrada"),
                              DM->RecusaExclusao());
}
