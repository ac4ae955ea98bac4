/*
 * Lays out the tax group register as a tabbed form over one gt record and adds deletion and
 * duplication to the base CRUD form. The constructor binds controls to columns and keeps the code
 * fields, each with its button and description boxes, as members. Changes of state or of record
 * then arrive through two callbacks: atualizarControles switches what the data binding does not
 * cover, and carregarDescricoes fills the description boxes with one query. The codigos list is
 * shared by the enabling and the duplication, so both work on the same set of fields.
 */
#include "registers/products/fiscal/FormGT.h"

#include "framework/forms/PaginaRolavel.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "registers/products/fiscal/PaginaCadastro.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Fetches eight descriptions in one row for the group given in :0. The columns are matched by
// position with the list in carregarDescricoes: the third, read through gtecfcfopcod, goes to the
// CFOPECF box. Change both together. Because each is a scalar subquery, a code that is null or has
// no match gives a null in its own column and the other seven still come back. The CST codes are
// absent since their fields have no description box.
const QString kDescricoesGT = QStringLiteral(
    "select cast((select cfopdes from cfop where cfopcod = gtcfopcod) as varchar(254)),"
    "cast((select cfopdes from cfop where cfopcod = gtncontribcfopcod) as varchar(254)),"
    "cast((select cfopdes from cfop where cfopcod = gtecfcfopcod) as varchar(254)),"
    "cast((select csosndes from csosn where csosncod = gtcsosncod) as varchar(254)),"
    "cast((select csosndes from csosn where csosncod = gtncontribcsosncod) as varchar(254)),"
    "cast((select ben_des from beneficios where ben_id = gt_ben_id) as varchar(254)),"
    "cast((select ben_des from beneficios where ben_id = gt_ben_id_nao_contr) as varchar(254)),"
    "cast((select classtribdes from classtrib where classtribcod = gtclasstribcod) as varchar(254)) from gt where gtcod = :0");

// Pairs each text with its position, which becomes the value stored: the first text is 0, the
// second 1, the third 2. The order of the lists in TDMGT is therefore part of the data; inserting
// or moving a text would change the meaning of groups already saved.
TOpcoesCombo modalidades(const QStringList &textos)
{
    TOpcoesCombo r;
    for (int i = 0; i < textos.size(); ++i) r.append({textos[i], i});
    return r;
}

// Both queries accept only cfopnat='S', so a CFOP of another nature is neither listed nor found
// when typed. The three CFOP fields of the form share this provider.
TEventoSQLLookup provedorCFOPSaida()
{
    return ProvedorCodigo(QStringLiteral("select Cast(cfopdes as varchar(200)) from cfop where cfopcod=:0 and cfopnat='S'"),
                          QStringLiteral("select cfopcod,Cast(cfopdes as varchar(200)) from cfop where cfopdes like :0 and cfopnat='S' "
                                         "order by cfopdes"));
}
// The value kept in the group is ben_id, the first column of the list; ben_cbenef is shown only to
// help the user choose.
TEventoSQLLookup provedorBeneficio()
{
    return ProvedorCodigo(QStringLiteral("select Cast(ben_des as varchar(200)) from beneficios where ben_id=:0 "),
                          QStringLiteral("select ben_id,ben_cbenef as Código ,Cast(ben_des as varchar(200)) as Descrição from beneficios "
                                         "where ben_des like :0 order by ben_des"));
}
TEventoSQLLookup provedorCSOSN()
{
    return ProvedorCodigo(QStringLiteral("select cast(csosndes as varchar(254)) as Descricao from csosn where csosncod=:0"),
                          QStringLiteral("select csosncod as csosn,cast(csosndes as varchar(254)) AS Descricao from csosn where csosndes "
                                         "like :0 order by csosncod,csosndes;"));
}
// The query by code still returns a description, although the three CST fields are created without
// a box to show it.
TEventoSQLLookup provedorCST()
{
    return ProvedorCodigo(QStringLiteral("select cast(csttributacao as varchar(254)) as Descricao from cst where cstcod=:0"),
                          QStringLiteral("select cstcod as CST,cast(csttributacao as varchar(254)) AS Descricao from cst where csttributacao "
                                         "like :0 order by cstcod,csttributacao;"));
}

} // namespace

TFormGT::TFormGT(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formgt"), pai)
{
    setObjectName(QStringLiteral("FormGT"));
    // a copy is a new record
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    setWindowTitle(QStringLiteral("Manutenção de Grupos de Tributações"));
    // OR-ing the flag keeps the other window states already set.
    setWindowState(windowState() | Qt::WindowMaximized);   // opens maximised
    definirTitulo(QStringLiteral("GRUPO DE TRIBUTAÇÃO [v26.07.22.01]"));
    MostrarBotaoBarra(this, QStringLiteral("tbImprimir"), false);
    MostrarBotaoBarra(this, QStringLiteral("tbListagem"), false);
    // The standard copy button is relabelled but keeps the name tbCopiar, which atualizarControles
    // uses to enable it.
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbCopiar"))) {
        b->setText(QStringLiteral("Duplicar"));
        b->setToolTip(QStringLiteral("Duplica o grupo de tributação"));
    }
    ConfigurarBusca(QStringLiteral("select gtcod,gtdes from gt where gtdes like :0 order by gtdes"), QStringLiteral("gtdes"));

    // The description sits above the tabs, so it stays in view whichever page is open. It is also
    // the column searched by the search set up just before.
    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("gtdes"), 100);
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    PageControl = new QTabWidget(Painel);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    Painel->adicionarLinha(QString(), {PageControl});

    // The pages are built alike: create one, add groups and fields in display order, then hand it
    // to AdicionarPaginaRolavel, which places it in PageControl under its title. The order of
    // those calls is the order of the tabs.
    auto *icms = new TPaginaCadastro(Painel, PageControl);
    icms->grupo(QStringLiteral("CONTRIBUINTE"));
    ComboModBC = icms->opcoes(QStringLiteral("ComboModBC"), QStringLiteral("Modalidade B.Calc.ICMS"), QStringLiteral("gtmodalidbcicms"),
                              modalidades(TDMGT::ModalidadesICMS));
    icms->valor(QStringLiteral("DBEditAliq"), QStringLiteral("Alíquota"), QStringLiteral("gtaliqicms"));
    // By the tooltip, the number is the share of the total that remains as the calculation base,
    // not the part taken off: for a base of 60 out of 100 the user types 60, not 40.
    icms->valor(QStringLiteral("DBEditRed"), QStringLiteral("% Redução"), QStringLiteral("gtpercredbc"))
        ->setToolTip(QStringLiteral("Coloque o percentual que a base de cálculo corresponderá do total"));
    icms->valor(QStringLiteral("DBEditAliqEfet"), QStringLiteral("Alíq.Efet (CMV)"), QStringLiteral("gtaliqefet"));
    icms->marcacao(QStringLiteral("DBCheckBoxIsento"), QStringLiteral("Isento"), QStringLiteral("gtisento"));
    icms->valor(QStringLiteral("DBEditCredBenef"), QStringLiteral("%Benef.Créd.ICMS"), QStringLiteral("gtperccredicmsbenef"));
    icms->valor(QStringLiteral("DBEditFCP"), QStringLiteral("Aliq. FCP"), QStringLiteral("gtfcpaliqicms"));
    icms->valor(QStringLiteral("DBEditRedCredito"), QStringLiteral("%Redução.Créd.ICMS"), QStringLiteral("gtbenefredaliqentrada"));
    icms->valor(QStringLiteral("DBEditRedDebito"), QStringLiteral("%Redução.Déb.ICMS"), QStringLiteral("gtbenefredaliqsaida"));
    // The returned TCampoCodigo is kept because its button and description box are needed later.
    // The names in braces create the description boxes, and carregarDescricoes takes the first of
    // them.
    CSOSN = icms->codigo(QStringLiteral("DBEditCSOSN"), QStringLiteral("CSOSN"), QStringLiteral("gtcsosncod"), 4, QStringLiteral("bbCSOSN"),
                         {QStringLiteral("EditCSOSNDes")}, provedorCSOSN());
    icms->valor(QStringLiteral("DBEditCredSN"), QStringLiteral("% Cred ICMS SN"), QStringLiteral("gtperccredicmssn"));
    CFOP = icms->codigo(QStringLiteral("DBEditCFOP"), QStringLiteral("CFOP"), QStringLiteral("gtcfopcod"), 4, QStringLiteral("bbCFOP"),
                        {QStringLiteral("EditCFOPDes")}, provedorCFOPSaida());
    // The empty braces mean no description box, so descricoes[0] must not be read on this field or
    // on the other two CST fields.
    CST = icms->codigo(QStringLiteral("DBEditCST"), QStringLiteral("CST"), QStringLiteral("gtcstcod"), 4, QStringLiteral("bbCST"), {},
                       provedorCST());
    Beneficio = icms->codigo(QStringLiteral("DBEditBeneficio"), QStringLiteral("Beneficio"), QStringLiteral("gt_ben_id"), 8,
                             QStringLiteral("bbBeneficio"), {QStringLiteral("EditBeneficioDes")}, provedorBeneficio());
    icms->grupo(QStringLiteral("Substituição Tributária"));
    // The stored number is a position in ModalidadesICMSST, a separate list from the one used by
    // the other two modality combos, so values are not interchangeable between them.
    ComboModBCST = icms->opcoes(QStringLiteral("ComboModBCST"), QStringLiteral("Modalidade B.Calc.ICMS"), QStringLiteral("gtstmodalidbcicms"),
                                modalidades(TDMGT::ModalidadesICMSST));
    icms->valor(QStringLiteral("DBEditAliqST"), QStringLiteral("Alíquota"), QStringLiteral("gtstaliqicms"));
    icms->valor(QStringLiteral("DBEditIVA"), QStringLiteral("IVA"), QStringLiteral("gtstiva"));
    icms->valor(QStringLiteral("DBEditRedST"), QStringLiteral("% Redução"), QStringLiteral("gtstpercredbc"));
    icms->valor(QStringLiteral("DBEditFCPST"), QStringLiteral("Aliq. FCP"), QStringLiteral("gtfcpaliqicmsst"));
    // Repeats much of the first group for the non-contributor case, over columns of its own. The
    // providers and the modality list are the same, so a change to one of those reaches both
    // groups.
    icms->grupo(QStringLiteral("NÃO CONTRIBUINTE"));
    ComboModBCnContr = icms->opcoes(QStringLiteral("ComboModBCnContr"), QStringLiteral("Modalidade B.Calc.ICMS"),
                                    QStringLiteral("gtncontribmodalidbcicms"), modalidades(TDMGT::ModalidadesICMS));
    icms->valor(QStringLiteral("DBEditAliqNContr"), QStringLiteral("Alíquota"), QStringLiteral("gtncontribaliqicms"));
    icms->valor(QStringLiteral("DBEditRedNContr"), QStringLiteral("% Redução"), QStringLiteral("gtncontribpercredbc"));
    icms->valor(QStringLiteral("DBEditAliqEfetNContr"), QStringLiteral("Alíq.Efet (CMV)"), QStringLiteral("gtncontribaliqefet"));
    CFOPnContr = icms->codigo(QStringLiteral("DBEditCFOPnContr"), QStringLiteral("CFOP"), QStringLiteral("gtncontribcfopcod"), 4,
                              QStringLiteral("bbCFOPnContr"), {QStringLiteral("EditCFOPnContrDes")}, provedorCFOPSaida());
    CSTnContr = icms->codigo(QStringLiteral("DBEditCSTnContr"), QStringLiteral("CST"), QStringLiteral("gtncontribcstcod"), 4,
                             QStringLiteral("bbCSTnContr"), {}, provedorCST());
    CSOSNnContr = icms->codigo(QStringLiteral("DBEditCSOSNnContr"), QStringLiteral("CSOSN"), QStringLiteral("gtncontribcsosncod"), 4,
                               QStringLiteral("bbCSOSNnContr"), {QStringLiteral("EditCSOSNnContrDes")}, provedorCSOSN());
    icms->valor(QStringLiteral("DBEditCredSNnContr"), QStringLiteral("% Cred ICMS SN"), QStringLiteral("gtncontribperccredicmssn"));
    BeneficioNContr = icms->codigo(QStringLiteral("DBEditBeneficioNContr"), QStringLiteral("Beneficio"), QStringLiteral("gt_ben_id_nao_contr"), 8,
                                   QStringLiteral("bbBeneficioNContr"), {QStringLiteral("EditBeneficioNContrDes")}, provedorBeneficio());
    // A third set of rate, CFOP and CST, with no modality combo, CSOSN or benefit.
    icms->grupo(QStringLiteral("ECF"));
    icms->valor(QStringLiteral("DBEditAliqECF"), QStringLiteral("Alíquota"), QStringLiteral("gtecfaliqicms"));
    icms->texto(QStringLiteral("DBEditLetraPDV"), QStringLiteral("Letra Alíq PDV"), QStringLiteral("gtecfletraaliqpdv"), 4);
    CFOPECF = icms->codigo(QStringLiteral("DBEditCFOPECF"), QStringLiteral("CFOP"), QStringLiteral("gtecfcfopcod"), 4, QStringLiteral("bbCFOPECF"),
                           {QStringLiteral("EditCFOPECFDes")}, provedorCFOPSaida());
    CSTECF = icms->codigo(QStringLiteral("DBEditCSTECF"), QStringLiteral("CST"), QStringLiteral("gtecfcstcod"), 4, QStringLiteral("bbCSTECF"), {},
                          provedorCST());
    AdicionarPaginaRolavel(PageControl, icms, QStringLiteral("ICMS"));

    auto *issqn = new TPaginaCadastro(Painel, PageControl);
    issqn->valor(QStringLiteral("DBEditAliqISSQN"), QStringLiteral("Alíquota"), QStringLiteral("gtaliqissqn"));
    AdicionarPaginaRolavel(PageControl, issqn, QStringLiteral("ISSQN"));

    auto *obs = new TPaginaCadastro(Painel, PageControl);
    DBMemoMensagem = obs->memo(QStringLiteral("DBMemoMensagem"), QStringLiteral("Observação"), QStringLiteral("gtmensagem"));
    AdicionarPaginaRolavel(PageControl, obs, QStringLiteral("Observação"));

    auto *ibs = new TPaginaCadastro(Painel, PageControl);
    ibs->grupo(QStringLiteral("IBS - Imposto sobre Bens e Serviços - Estadual"));
    ibs->valor(QStringLiteral("DBEditIBSAliqUF"), QStringLiteral("Alíquota"), QStringLiteral("gtibsaliquf"));
    ibs->valor(QStringLiteral("DBEditIBSRedUF"), QStringLiteral("% Redução"), QStringLiteral("gtibspercreduf"));
    ibs->grupo(QStringLiteral("IBS -Imposto sobre Bens e Serviços - Municipal"));
    ibs->valor(QStringLiteral("DBEditIBSAliqMun"), QStringLiteral("Alíquota"), QStringLiteral("gtibsaliqmun"));
    ibs->valor(QStringLiteral("DBEditIBSRedMun"), QStringLiteral("% Redução"), QStringLiteral("gtibspercredmun"));
    ibs->grupo(QStringLiteral("CBS - Contribuição sobre Bens e Serviços - Federal"));
    ibs->valor(QStringLiteral("DBEditCBSAliq"), QStringLiteral("Alíquota"), QStringLiteral("gtcbsaliq"));
    ibs->valor(QStringLiteral("DBEditCBSRed"), QStringLiteral("% Redução"), QStringLiteral("gtcbspercred"));
    // Starts a group without a title, so that the classification is not read as part of the CBS
    // group above it.
    ibs->grupo(QString());
    // The list shows the classification code first and its CST beside it, and sorts by CST so that
    // the codes of one CST stay together. Its description is the eighth column of kDescricoesGT.
    ClassTrib = ibs->codigo(QStringLiteral("DBEditClassTrib"), QStringLiteral("Classificação tributária de acordo com o CST"),
                            QStringLiteral("gtclasstribcod"), 6, QStringLiteral("bbClassTrib"), {QStringLiteral("EditClassTribDes")},
                            ProvedorCodigo(QStringLiteral("select cast(classtribdes as varchar(254)) as Descricao from classtrib where "
                                                          "classtribcod=:0"),
                                           QStringLiteral("select classtribcod as Classificacao, classtribcstcod as CST, cast(classtribdes as "
                                                          "varchar(254)) AS Descricao from classtrib where classtribdes like :0 order by "
                                                          "classtribcstcod,classtribcod;")));
    AdicionarPaginaRolavel(PageControl, ibs, QStringLiteral("IBS / CSB"));

    // Assigned last because both callbacks end in atualizarControles, which dereferences the
    // combos, the memo and the code buttons; all of them must exist by then.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarControles(); };
    // A new record needs its descriptions reloaded, and also the controls refreshed, as
    // duplication depends on whether there is a record at all.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) {
        carregarDescricoes();
        atualizarControles();
    };
}

// Returns pointers to the members themselves, valid for as long as the form lives. A code field
// added to the form must be listed here too, or its button would not follow the editing state and
// its description boxes would be left out of the duplication.
std::vector<TCampoCodigo *> TFormGT::codigos()
{
    return {&CFOP, &CFOPnContr, &CFOPECF, &CSOSN, &CSOSNnContr, &Beneficio, &BeneficioNContr, &ClassTrib, &CST, &CSTnContr, &CSTECF};
}

void TFormGT::carregarDescricoes()
{
    TDataSet *ds = dataSet();
    // The checks run from left to right, so gtcod is read only from an open data set that has a
    // record. Otherwise the code stays an invalid QVariant, meaning no current group.
    const QVariant codigo = ds && ds->ativo() && !ds->vazio() ? ds->campo(QStringLiteral("gtcod")).valor() : QVariant();
    // The order of the boxes is the order of the columns in kDescricoesGT: first the three CFOPs,
    // then the two CSOSNs, the two benefits and the classification.
    CarregarDescricoes(kDescricoesGT, codigo,
                       {CFOP.descricoes[0], CFOPnContr.descricoes[0], CFOPECF.descricoes[0], CSOSN.descricoes[0], CSOSNnContr.descricoes[0],
                        Beneficio.descricoes[0], BeneficioNContr.descricoes[0], ClassTrib.descricoes[0]});
}

// Handles the lookup buttons, the modality combos, the memo and the duplicate button. With no data
// set, editando is false and they all end up locked.
void TFormGT::atualizarControles()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (TCampoCodigo *c : codigos()) c->botao->setEnabled(editando);
    for (QComboBox *c : {ComboModBC, ComboModBCnContr, ComboModBCST}) c->setEnabled(editando);
    // Read-only instead of disabled, so a long text can still be scrolled and selected outside
    // editing.
    DBMemoMensagem->setReadOnly(!editando);
    // Duplication needs an open, non-empty data set that is not being edited, the same conditions
    // tbCopiarClick tests again before acting.
    HabilitarBotao(this, QStringLiteral("tbCopiar"), ds && ds->ativo() && !editando && !ds->vazio());
}

void TFormGT::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet *ds = dataSet();
    // Nothing happens without a current record, or during editing, when the row on screen may hold
    // changes not yet saved.
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    // The current gtdes is passed along to identify the group, and the confirmation is left to the
    // shared routine, so no question is asked here.
    ExcluirRegistroConfirmado(FonteDados, ds->campo(QStringLiteral("gtdes")).texto(), QStringLiteral("o Grupo de Tributação"),
                              DM->RecusaExclusao());
}

void TFormGT::tbCopiarClick()
{
    // Asks for the right to include, not to alter, since the source group is left as it is.
    if (!exigirDireito(TDireito::Incluir)) return;
    TDataSet *ds = dataSet();
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    // Read before the duplication, while the data set still stands on the source group; afterwards
    // its current record is the copy.
    const QVariant codigo = ds->campo(QStringLiteral("gtcod")).valor();
    ExecutarGravacao([&] {
        QList<QWidget *> descricoes;
        // Collects the description boxes of all code fields for DuplicarRegistro. The CST fields
        // contribute none, as their lists are empty.
        for (TCampoCodigo *c : codigos())
            for (QLineEdit *d : c->descricoes) descricoes << d;
        DuplicarRegistro(FonteDados, descricoes, DM->SQLOriginal, codigo);   // the description is the second column
        // Must come after DuplicarRegistro: set earlier, the 0 would go into the source record
        // instead of the copy.
        ds->campo(QStringLiteral("gtcod")).definirValor(0);                   // a new group: its code from seq_gt
    });
}
