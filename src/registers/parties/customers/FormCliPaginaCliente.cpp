// The "Cliente" page of the customer window: identity, registrations, commercial address,
// contacts, activity, status with its head office, the company-dependent panels and groups.
#include "framework/core/Aplicacao.h"
#include "framework/input/CompCtrl.h"
#include "framework/core/Excecao.h"
#include "framework/search/CriadorLookup.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/RotinaTecla.h"
#include "framework/session/Sessao.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ControlesParceiro.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/FormCliControles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace FormCliControles;

// Creates the controls column by column, binds them to their fields, then sets the typing
// behaviour and finally connects the events. The later steps use members and edits assigned
// earlier, so a new control belongs before the typing loop.
void TFormCli::montarPaginaCliente(QWidget *p)
{
    m_paginasCliente << p;
    // Row 0 holds the two columns, sharing the spare width 3 to 2; row 1 is left for the
    // observations, which span both.
    auto *grade = new QGridLayout(p);
    auto *f = new QFormLayout;
    auto *direita = new QVBoxLayout;
    grade->addLayout(f, 0, 0);
    grade->addLayout(direita, 0, 1);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    // Two short builders, one per row of data: par makes edits on the party's fields, cli on the
    // customer's. Controls bound by hand follow the same split, with Painel->vincular for "par"
    // fields and vincularPapel for "cli" fields, so a new control must use the call that matches
    // its column.
    auto par = [this, p](const char *nome, const char *campo, int maximo = 0) { return criarEditParceiro(p, nome, campo, maximo); };
    auto cli = [this, p](const char *nome, const char *campo, int maximo = 0) { return criarEditCliente(p, nome, campo, maximo); };
    // Passes the row through unchanged after putting its list button in BotoesLista, so a creation
    // can be wrapped in it. A code row created without it would leave its button out of the
    // enabling done through that list.
    auto lista = [this](const TLinhaCodigo &l) {
        BotoesLista << l.lista;
        return l;
    };

    DBEditParCNPJCPF = par("DBEditParCNPJCPF", "parcnpjcpf", 18);
    bbConsultarCNPJ = new QPushButton(QStringLiteral("Consultar"), p);
    bbConsultarCNPJ->setObjectName(QStringLiteral("bbConsultarCNPJ"));
    f->addRow(QStringLiteral("C.N.P.J./C.P.F."), Linha({DBEditParCNPJCPF, bbConsultarCNPJ}));
    DBEditParIERG = par("DBEditParIERG", "parierg", 20);
    f->addRow(QStringLiteral("I.E./R.G."), DBEditParIERG);
    f->addRow(QStringLiteral("Inscr.Mun"), par("DBEditParIM", "parim", 254));

    // identity document and birth
    QGroupBox *rg = Grupo(p, "GroupRG", "Dados RG ");
    auto *frg = new QFormLayout(rg);
    DBEditParRG = par("DBEditParRG", "parrg", 254);
    auto *rgUF = par("DBEditParRGUF", "parrguf", 2);
    // par creates these edits with the page as parent; when the row enters the group's layout, Qt
    // moves them under the group, so they are shown and hidden with it.
    frg->addRow(QStringLiteral("RG"), Linha({DBEditParRG, new QLabel(QStringLiteral("Órg.Emissão"), rg), par("DBEditParRGOrg", "parrgorg", 254)}));
    QDateEdit *emissao = CriarCampoData(rg, QStringLiteral("DBEditParRGDEmi"));
    Painel->vincular(emissao, QStringLiteral("parrgdemi"));
    frg->addRow(QStringLiteral("UF de Emissão"), Linha({rgUF, new QLabel(QStringLiteral("Dt. Emissão"), rg), emissao}));
    frg->addRow(QStringLiteral("Código SUFRAMA"), cli("DBEditCliSuframa", "clisuframa", 10));
    // Day, month and year are three separate party fields, while the birth date further down is a
    // single date on the customer row.
    auto *dia = par("DBEditParDiaNasc", "pardianasc", 2);
    auto *mes = par("DBEditParMesNasc", "parmesnasc", 2);
    auto *ano = par("DBEditParAnoNasc", "paranonasc", 4);
    frg->addRow(QStringLiteral("Nascimento (dia/mês/ano)"), Linha({dia, mes, ano}));
    QDateEdit *nascimento = CriarCampoData(rg, QStringLiteral("DBEditCliDNasc"));
    vincularPapel(nascimento, QStringLiteral("clidnasc"));
    frg->addRow(QStringLiteral("Data de Nascimento"), nascimento);
    f->addRow(rg);

    // commercial address
    DBEditParCEP = par("DBEditParCEP", "parcep", 10);
    f->addRow(QStringLiteral("CEP"), DBEditParCEP);
    DBEditParRua = par("DBEditParRua", "parrua", 60);
    DBEditParNro = par("DBEditParNro", "parnro", 10);
    f->addRow(QStringLiteral("Endereço"), Linha({DBEditParRua, new QLabel(QStringLiteral("Número"), p), DBEditParNro}));
    DBEditParBai = par("DBEditParBai", "parbai", 60);
    f->addRow(QStringLiteral("Bairro"), DBEditParBai);
    // The descriptions come back in the order of the names given here, so index 0 is the
    // municipality name and index 1 its state; reordering the names means changing the two
    // assignments below.
    const TLinhaCodigo mun = lista(criarLinhaCodigo(p, "DBEditParMunCod", "parmuncod", true, LookupsCliente::Municipio(), {"EditMunDes", "EditMunUF"}));
    DBEditParMunCod = mun.codigo;
    EditMunDes = mun.descricoes[0];
    EditMunUF = mun.descricoes[1];
    f->addRow(QStringLiteral("Município"), mun.linha);
    const TLinhaCodigo pais = lista(criarLinhaCodigo(p, "DBEditParPaisCod", "parpaiscod", true, LookupsCliente::Pais(), {"EditPaisDes"}));
    DBEditParPaisCod = pais.codigo;
    EditPaisDes = pais.descricoes[0];
    f->addRow(QStringLiteral("País"), pais.linha);

    // contacts
    DBEditParDDDFone = par("DBEditParDDDFone", "pardddfone", 10);
    DBEditParFone = par("DBEditParFone", "parfone", 15);
    QLineEdit *dddFax = par("DBEditParDDDFax", "pardddfax", 10);
    QLineEdit *fax = par("DBEditParFax", "parfax", 15);
    QLineEdit *dddCel = par("DBEditParDDDCel", "pardddcel", 10);
    QLineEdit *cel = par("DBEditParCel", "parcel", 15);
    // Linha gives all line edits the same stretch, so without this limit the area code would be as
    // wide as the number; capped at 50, it leaves the rest to the phone.
    for (QLineEdit *ddd : {DBEditParDDDFone, dddFax, dddCel}) ddd->setMaximumWidth(50);
    f->addRow(QStringLiteral("DDD / Fone"), Linha({DBEditParDDDFone, DBEditParFone}));
    f->addRow(QStringLiteral("Fone 2"), Linha({dddFax, fax}));
    f->addRow(QStringLiteral("Celular"), Linha({dddCel, cel}));
    DBEditParEmail = par("DBEditParEmail", "paremail", 254);
    f->addRow(QStringLiteral("e-mail"), DBEditParEmail);
    DBEditParWWW = par("DBEditParWWW", "parwww", 50);
    f->addRow(QStringLiteral("www"), DBEditParWWW);
    f->addRow(QStringLiteral("Contato"), cli("DBEditCliContato", "clicontato", 40));

    // activity and import code
    const TLinhaCodigo ra =
        lista(criarLinhaCodigo(p, "DBEditCliRACod", "cliracod", false, LookupsCliente::RamoAtividade(), {"EditRADes"}, "formra"));
    // Unlike the municipality and country rows, this one was given a menu key, "formra", and so
    // has a "+" button as well as the list.
    DBEditCliRACod = ra.codigo;
    EditRADes = ra.descricoes[0];
    f->addRow(QStringLiteral("Ramo de Atividade"), ra.linha);
    f->addRow(QStringLiteral("Outra Atividade"), cli("DBEditCliOutraAtividade", "cli_outra_atividade", 254));
    DBEditCliCodCliImpor = cli("DBEditCliCodCliImpor", "clicodcliimpor", 9);
    // The label is an object kept in a member, not just a caption string, so code outside this
    // routine can reach it together with its edit.
    LabelCodCliImpor = new QLabel(QStringLiteral("Cod. Cliente (Importação)"), p);
    LabelCodCliImpor->setObjectName(QStringLiteral("LabelCodCliImpor"));
    f->addRow(LabelCodCliImpor, DBEditCliCodCliImpor);

    // the right column: dates, taxes, status, groups and observations
    auto *fd = new QFormLayout;
    direita->addLayout(fd);
    QDateEdit *cadastro = CriarCampoData(p, QStringLiteral("DBEditParDCad"));
    Painel->vincular(cadastro, QStringLiteral("pardcad"));
    // Shown only: besides being listed with the read-only controls, the date refuses focus, so
    // neither Tab nor a click enters it.
    ControlesSomenteLeitura << cadastro;
    cadastro->setFocusPolicy(Qt::NoFocus);
    fd->addRow(QStringLiteral("Dt. Cadastro"), cadastro);
    QDateEdit *abertura = CriarCampoData(p, QStringLiteral("DBEditParDtAbertura"));
    Painel->vincular(abertura, QStringLiteral("par_dt_abertura_sefaz"));
    fd->addRow(QStringLiteral("Dt. de Abertura"), abertura);
    ComboContribuinte =
        Combo(p, "ComboContribuinte", {{"", QVariant()}, {"Contrib", QStringLiteral("S")}, {"Não contrib", QStringLiteral("N")}, {"Isento", QStringLiteral("I")}});
    // The blank first item carries an empty QVariant, which keeps "not informed" apart from the
    // three stored letters S, N and I.
    Painel->vincular(ComboContribuinte, QStringLiteral("parcontricms"));
    fd->addRow(QStringLiteral("Contribuinte ICMS"), ComboContribuinte);
    QCheckBox *consumidor = Marcacao(p, "CheckConsFinal", "Consumidor Final");
    Painel->vincular(consumidor, QStringLiteral("parconsfinal"));
    QCheckBox *simples = Marcacao(p, "CheckSimples", "Simples Nacional");
    vincularPapel(simples, QStringLiteral("cli_simplesnacional"));
    fd->addRow(QString(), Linha({consumidor, simples}));

    // status: a branch names its head office; the number of animals by the company setting
    ComboStatus = Combo(p, "ComboStatus", {{"Matriz", QStringLiteral("M")}, {"Filial", QStringLiteral("F")}});
    vincularPapel(ComboStatus, QStringLiteral("clista"));
    fd->addRow(QStringLiteral("Status"), ComboStatus);
    // Head office and animals share this holder but are separate panels inside it, because each is
    // shown by its own condition.
    PanelMatrizAnimais = new QWidget(p);
    PanelMatrizAnimais->setObjectName(QStringLiteral("PanelMatrizAnimais"));
    auto *fm = new QFormLayout(PanelMatrizAnimais);
    fm->setContentsMargins(0, 0, 0, 0);
    const TLinhaCodigo matriz =
        lista(criarLinhaCodigo(PanelMatrizAnimais, "DBEditCliParCodM", "cliparcodm", false, LookupsCliente::Matriz(), {"EditMatrizDes"}));
    DBEditCliParCodM = matriz.codigo;
    EditMatrizDes = matriz.descricoes[0];
    // The whole code row serves as the panel, so hiding it takes the edit, buttons and description
    // together. Its object name is replaced below, so searches by name must use "PanelMatriz".
    PanelMatriz = matriz.linha;
    PanelMatriz->setObjectName(QStringLiteral("PanelMatriz"));
    fm->addRow(QStringLiteral("Matriz"), PanelMatriz);
    DBEditCliCabecasGado = criarEditCliente(PanelMatrizAnimais, "DBEditCliCabecasGado", "cli_cabecas_gado", 9);
    TCompCtrl::Create(DBEditCliCabecasGado)->SomenteNumeros();
    // The label is created without a parent; PainelLinha makes the new panel its owner, along with
    // the edit.
    PanelAnimais = PainelLinha(PanelMatrizAnimais, "PanelAnimais", {new QLabel(QStringLiteral("Número de Animais")), DBEditCliCabecasGado});
    fm->addRow(PanelAnimais);
    fd->addRow(PanelMatrizAnimais);

    // accounting integration
    QGroupBox *dravel = Grupo(p, "GroupDravel", "Integração Dravel");
    auto *fdr = new QFormLayout(dravel);
    fdr->addRow(QStringLiteral("Cód. Contábil"), criarEditCliente(dravel, "DBEditCliCodCont", "clicodcont", 30));
    QLineEdit *historico = criarEditCliente(dravel, "DBEditCliCodHistCont", "clicodhistcont", 9);
    QLineEdit *sequencia = criarEditCliente(dravel, "DBEditCliSeqCont", "cliseqcont", 9);
    for (QLineEdit *e : {historico, sequencia}) TCompCtrl::Create(e)->SomenteNumeros();
    fdr->addRow(QStringLiteral("Cód. Histórico"), historico);
    fdr->addRow(QStringLiteral("Sequência"), sequencia);
    QCheckBox *exporta = Marcacao(dravel, "CheckUsaExportDravel", "Usa Export. Dravel");
    // This mark is stored on the party row, although the other fields of the group are on the
    // customer row.
    Painel->vincular(exporta, QStringLiteral("parusaexportdravel"));
    fdr->addRow(exporta);
    direita->addWidget(dravel);

    // supply responsible: only an employee is named
    GroupAbastecimento = Grupo(p, "GroupAbastecimento", "Responsável pelo Abastecimento");
    auto *fab = new QFormLayout(GroupAbastecimento);
    // Item values equal item positions (0, 1, 2), and the handler at the end passes the position
    // on as the value. Inserting or reordering items would break that match, as well as its test
    // for 2, the employee.
    ComboRespAbas = Combo(GroupAbastecimento, "ComboRespAbas", {{"Cliente", 0}, {"Entregador", 1}, {"Funcionário", 2}});
    vincularPapel(ComboRespAbas, QStringLiteral("clirespabas"));
    fab->addRow(QStringLiteral("Responsável"), ComboRespAbas);
    const TLinhaCodigo resp = lista(criarLinhaCodigo(GroupAbastecimento, "DBEditCliRespAbasFun", "clirespabasfunparcod", false,
                                                     LookupsCliente::ResponsavelAbastecimento(), {"EditRespAbasDes"}));
    DBEditCliRespAbasFun = resp.codigo;
    EditRespAbasDes = resp.descricoes[0];
    // Button and lookup are also kept in members of their own, since this row depends on the
    // chosen responsible and not only on the editing state.
    bbRespAbas = resp.lista;
    LookupRespAbas = resp.lookup;
    LabelRespAbasFun = new QLabel(QStringLiteral("Funcionário"), GroupAbastecimento);
    LabelRespAbasFun->setObjectName(QStringLiteral("LabelRespAbasFun"));
    fab->addRow(LabelRespAbasFun, resp.linha);
    direita->addWidget(GroupAbastecimento);

    auto *fo = new QFormLayout;
    fo->addRow(QStringLiteral("Observação da Nota Fiscal"), cli("DBEditCliObsNF", "cliobsnf", 254));
    MemoObs = new QPlainTextEdit(p);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    vincularPapel(MemoObs, QStringLiteral("cliobs"));
    fo->addRow(QStringLiteral("Observação"), MemoObs);
    // Placed in row 1 across two columns, so the observations use the full width of the page.
    grade->addLayout(fo, 1, 0, 1, 2);

    // typing: names and registrations in plain capitals, addresses of mail and web in lower
    // case, codes and phones in digits
    const QList<QLineEdit *> numericos{DBEditParCEP, DBEditParDDDFone, DBEditParFone, dddFax, fax, dddCel, cel, dia, mes, ano,
                                       DBEditCliCodCliImpor};
    // The search is recursive and also reaches edits that were moved into groups and panels. It
    // sees only what exists by now, so an edit created after this loop gets no typing behaviour
    // from it.
    for (QLineEdit *e : p->findChildren<QLineEdit *>()) {
        // Left out are edits that cannot take focus, the mail and web addresses, which get lower
        // case below, and the lookup code edits, which filter their own keys.
        if (e->focusPolicy() == Qt::NoFocus || e == DBEditParEmail || e == DBEditParWWW || TemLookup(e)) continue;
        auto *comportamento = TCompCtrl::Create(e);
        // Capitals are the default and digits the exception: cel is in the list and gets digits,
        // DBEditParRua is not and gets capitals. A new numeric edit of this page must be added to
        // the list.
        if (numericos.contains(e)) comportamento->SomenteNumeros();
        else comportamento->MaiusculasSemAcento();
    }
    // A plain text edit is not a QLineEdit, so the loop above does not reach it.
    TCompCtrl::Create(MemoObs)->MaiusculasSemAcento();
    // The routine receives the typed character by reference and replaces it: a typed "A" enters as
    // "a".
    for (QLineEdit *e : {DBEditParEmail, DBEditParWWW}) InstalarRotinaTecla(e, [](QChar &t) { t = t.toLower(); });
    LigarEnderecoWeb(DBEditParWWW, QStringLiteral("H"));
    LigarEnderecoWeb(DBEditParEmail, QStringLiteral("E"));

    // editingFinished comes with Enter as well as on leaving the edit, so the lookup can start
    // while the focus is still here.
    connect(DBEditParCEP, &QLineEdit::editingFinished, this, [this] { ConsultarCEPEndereco(TEnderecoCliente::Comercial); });
    connect(bbConsultarCNPJ, &QPushButton::clicked, this, [this] { ConsultarCNPJReceita(); });
    // activated is emitted only when the user picks an item, not when code changes the selection,
    // so showing another record does not write the status back.
    connect(ComboStatus, &QComboBox::activated, this, [this] {
        // Without a data module or outside editing, the choice is not written to the field.
        if (!DM || !DM->QPapel.editando()) return;
        // the field first (a head office of a branch cannot become one), then the panels
        try {
            DM->QPapel.campo(QStringLiteral("clista")).definirValor(ComboStatus->currentData());
        } catch (const Abortar &) {
            // Abortar ends the change without a message here. The combo already shows the refused
            // choice, so it is reloaded from the field: after a refused change from "Matriz" to
            // "Filial" it goes back to what the field holds.
            if (TVinculoCampo *v = VinculoDoControle(ComboStatus)) v->carregar();
        } catch (const std::exception &e) {
            // The combo is reloaded before the error is reported, so it already agrees with the
            // field when the message appears.
            if (TVinculoCampo *v = VinculoDoControle(ComboStatus)) v->carregar();
            TratarExcecaoAplicacao(e);
        }
        // Also reached after a refusal, since both handlers fall through; the panels are then
        // brought up to date after the reload.
        AtualizarPaineisMatriz();
    });
    connect(ComboRespAbas, &QComboBox::activated, this, [this](int indice) {
        if (!DM || !DM->QPapel.editando()) return;
        // Errors are handled inside the wrapper, so the two steps below run even when the data
        // module refuses the change.
        ExecutarTratandoExcecao([this, indice] { DM->DefinirResponsavelAbastecimento(indice); });
        // Only the employee choice has a name to show: picking 0 or 1 empties the description,
        // picking 2 leaves it as it is.
        if (indice != 2) EditRespAbasDes->clear();
        atualizarResponsavelAbastecimento();
    });
}
