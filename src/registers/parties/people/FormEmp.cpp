/*
 * Builds the company window, which edits a party and its emp row on four tabs, and keeps the
 * read-only descriptions beside the codes up to date. The constructor lays out the controls, binds
 * them to fields, attaches the lookups and finally hooks the state and record callbacks.
 * Descriptions are refreshed in two ways: by a lookup while a code is edited, and by
 * CarregarDescricoes when the record changes. The head office row depends on the status combo and
 * is shown for branches only.
 */
#include "registers/parties/people/FormEmp.h"

#include "framework/input/ControlesForm.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/crud/PainelCadastro.h"
#include "registers/parties/party/ControlesParceiro.h"
#include "registers/parties/party/LinhasParceiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The order of these columns matches the description edits given to the lookups: municipality name
// first, then its state.
const QString kMunicipioEmp = QStringLiteral("mundes,munufsigla as UF");

// The other companies, for the head office (the company on screen is left out).
const QString kMatrizColunas = QStringLiteral(
    "select parcod as Codigo, pardes as \"Descrição\", parfan, parcnpjcpf, parierg, mundes, munufsigla "
    "from emp join par on parcod = empparcod left join mun on muncod = parmuncod ");


// Gives the lookup buttons one way of being created by the panel, including those that are moved
// to another container afterwards.
QToolButton *novoBotao(TPainelCadastro *painel, const QString &nome, const QString &dica) { return painel->criarBotaoLista(nome, dica); }
} // namespace

// The order of the sections matters: a lookup needs its edit, button and descriptions to exist,
// and the callbacks at the end use the buttons and PanelMatriz.
TFormEmp::TFormEmp(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formemp"), pai)
{
    setObjectName(QStringLiteral("FormEmp"));
    setWindowTitle(QStringLiteral("Manutenção de Empresas"));
    definirTitulo(QStringLiteral("EMPRESA [v22.10.03.02]"));
    definirTopicoAjuda(94);

    // ---- page "Empresa": the party and the company's status
    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Razão Social"), QStringLiteral("pardes"), 80);
    DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Fantasia"), QStringLiteral("parfan"), 80);
    DBEditParCNPJCPF = Painel->adicionarCampo(QStringLiteral("DBEditParCNPJCPF"), QStringLiteral("C.N.P.J."), QStringLiteral("parcnpjcpf"), 18);
    LigarCampoDocumento(DBEditParCNPJCPF, true);   // numeric or alphanumeric CNPJ
    DBEditParIERG = Painel->adicionarCampo(QStringLiteral("DBEditParIERG"), QStringLiteral("Inscrição Estadual"), QStringLiteral("parierg"), 20);
    Painel->adicionarCampo(QStringLiteral("DBEditParIEST"), QStringLiteral("Inscrição Estadual ST"), QStringLiteral("pariest"), 20);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParFan)->MaiusculasSemAcento();
    // The shared address rows come back as a set of pointers. Those for the municipality are kept
    // as members because the lookup, the enabling of buttons and CarregarDescricoes use them
    // later.
    const TLinhasEndereco endereco = AdicionarLinhasEndereco(Painel, false, true);
    DBEditParMunCod = endereco.MunCod;
    bbCidade = endereco.bbCidade;
    EditCidade = endereco.Cidade;
    EditUF = endereco.UF;
    // The button and the description are created before the field, because adicionarCampo takes
    // them as the extra widgets of its row.
    bbPais = novoBotao(Painel, QStringLiteral("bbPais"), QStringLiteral("Listagem de Países"));
    EditPais = Painel->criarDescricao(QStringLiteral("EditPais"));
    DBEditParPaisCod = Painel->adicionarCampo(QStringLiteral("DBEditParPaisCod"), QStringLiteral("País"), QStringLiteral("parpaiscod"), 9,
                                              {bbPais, EditPais});

    DBComboStatus = new QComboBox(Painel);
    DBComboStatus->setObjectName(QStringLiteral("DBComboStatus"));
    // The item data "M" and "F" are the codes that MostrarMatriz and TDMEmp::ValidarPapel compare
    // with; the captions are for display only.
    DBComboStatus->addItem(QStringLiteral("Matriz"), QStringLiteral("M"));
    DBComboStatus->addItem(QStringLiteral("Filial"), QStringLiteral("F"));
    Painel->adicionarLinha(QStringLiteral("Status"), {vincularPapel(DBComboStatus, QStringLiteral("empsta"))});

    // Label, edit, button and description sit in one container, so a single setVisible shows or
    // hides the whole row.
    PanelMatriz = new QWidget(Painel);
    PanelMatriz->setObjectName(QStringLiteral("PanelMatriz"));
    auto *linhaMatriz = new QHBoxLayout(PanelMatriz);
    linhaMatriz->setContentsMargins(0, 0, 0, 0);
    DBEditMatriz = CriarEditNomeado(PanelMatriz, QStringLiteral("DBEditMatriz"), 9);
    bbMatriz = novoBotao(Painel, QStringLiteral("bbMatriz"), QStringLiteral("Listagem de Empresas"));
    // The button was created through Painel, and so is the description below. Both are moved under
    // PanelMatriz, because a child widget is hidden with its parent.
    bbMatriz->setParent(PanelMatriz);
    EditMatriz = Painel->criarDescricao(QStringLiteral("EditMatriz"));
    EditMatriz->setParent(PanelMatriz);
    linhaMatriz->addWidget(new QLabel(QStringLiteral("Matriz"), PanelMatriz));
    // vincularPapel binds the edit to a column of the emp row and returns the widget, which lets
    // the call stand inside addWidget.
    linhaMatriz->addWidget(vincularPapel(DBEditMatriz, QStringLiteral("empmatrizempparcod")));
    linhaMatriz->addWidget(bbMatriz);
    linhaMatriz->addWidget(EditMatriz, 1);
    Painel->adicionarLinha(QString(), {PanelMatriz});

    bbRegTrib = novoBotao(Painel, QStringLiteral("bbRegTrib"), QStringLiteral("Listagem de Regimes Tributários"));
    EditRegTrib = Painel->criarDescricao(QStringLiteral("EditRegTrib"));
    // adicionarCampoPapel is the counterpart of Painel->adicionarCampo for columns of the emp row.
    // A field added through the wrong one would be looked for in the other dataset.
    DBEditRegTrib = adicionarCampoPapel(QStringLiteral("DBEditRegTrib"), QStringLiteral("Regime Tributário"), QStringLiteral("empregtribcod"), 9,
                                        {bbRegTrib, EditRegTrib});
    bbBenef = novoBotao(Painel, QStringLiteral("bbBenef"), QStringLiteral("Listagem de Benefícios"));
    EditBenef = Painel->criarDescricao(QStringLiteral("EditBenef"));
    DBEditBenef = adicionarCampoPapel(QStringLiteral("DBEditBenef"), QStringLiteral("Benefício fiscal"), QStringLiteral("empbenefcod"), 9,
                                      {bbBenef, EditBenef});
    // These edits hold numeric codes. The accountant's municipality, created further down, gets
    // the same restriction there.
    for (QLineEdit *e : {DBEditParPaisCod, DBEditMatriz, DBEditRegTrib, DBEditBenef}) TCompCtrl::Create(e)->SomenteNumeros();

    // ---- the other pages: accountant, fiscal indicators, costs
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Painel was placed straight in the body of the window. It now becomes the first tab, and the
    // tab control takes its place in the body layout, with stretch 1 to fill the height.
    layoutCorpo()->removeWidget(Painel);
    PageControl->addTab(Painel, QStringLiteral("Empresa"));
    layoutCorpo()->addWidget(PageControl, 1);
    // Returns the form layout and not the page. The helpers below reach the page through
    // form->parentWidget(), which works because the layout is installed on the page when it is
    // constructed.
    auto novaPagina = [this](const QString &nome, const QString &titulo) {
        auto *pagina = new QWidget(PageControl);
        pagina->setObjectName(nome);
        auto *form = new QFormLayout(pagina);
        PageControl->addTab(pagina, titulo);
        return form;
    };
    // Adds one row bound to the emp row, with the edit followed by any extra widgets, and returns
    // the edit so that the caller can restrict its input or attach a lookup.
    auto editEmpresa = [this](QFormLayout *form, const QString &nome, const QString &rotulo, const QString &campo, int maximo,
                              const QList<QWidget *> &extras = {}) {
        QLineEdit *e = CriarEditNomeado(form->parentWidget(), nome, maximo);
        vincularPapel(e, campo);
        auto *linha = new QHBoxLayout;
        linha->addWidget(e);
        for (QWidget *w : extras) {
            // The extras were created through Painel, which is on another tab, so they are moved
            // to the page that shows them.
            w->setParent(form->parentWidget());
            linha->addWidget(w);
        }
        form->addRow(rotulo, linha);
        return e;
    };
    // Each item pairs a caption with the value attached as item data. The value may be a number or
    // a string: "1 - Outros" carries the integer 1, while "Nenhum" carries the string "0".
    auto escolha = [this](QFormLayout *form, const QString &nome, const QString &rotulo, const QString &campo,
                          const QList<std::pair<QString, QVariant>> &itens) {
        auto *cb = new QComboBox(form->parentWidget());
        cb->setObjectName(nome);
        for (const auto &[texto, valor] : itens) cb->addItem(texto, valor);
        vincularPapel(cb, campo);
        form->addRow(rotulo, cb);
        return cb;
    };

    QFormLayout *contador = novaPagina(QStringLiteral("TabContador"), QStringLiteral("Contabilidade"));
    // The maximum lengths on this page repeat the sizes declared in TDMEmp, such as 40 for
    // empcontdes and 18 for emp_cont_cnpj. A change of size has to be made in both places.
    editEmpresa(contador, QStringLiteral("DBEditContDes"), QStringLiteral("Escritório"), QStringLiteral("empcontdes"), 40);
    editEmpresa(contador, QStringLiteral("DBEditContCRC"), QStringLiteral("CRC do Escritório"), QStringLiteral("empcontcrc"), 30);
    editEmpresa(contador, QStringLiteral("DBEditContTel"), QStringLiteral("Telefone do Escritório"), QStringLiteral("empconttel"), 15);
    editEmpresa(contador, QStringLiteral("DBEditContNome"), QStringLiteral("Contador"), QStringLiteral("emp_cont_nome"), 60);
    editEmpresa(contador, QStringLiteral("DBEditContCNPJ"), QStringLiteral("CNPJ"), QStringLiteral("emp_cont_cnpj"), 18);
    editEmpresa(contador, QStringLiteral("DBEditContCPF"), QStringLiteral("CPF"), QStringLiteral("emp_cont_cpf"), 14);
    editEmpresa(contador, QStringLiteral("DBEditContCRCContador"), QStringLiteral("CRC"), QStringLiteral("emp_cont_crc"), 30);
    editEmpresa(contador, QStringLiteral("DBEditContIE"), QStringLiteral("Inscrição Estadual"), QStringLiteral("emp_cont_ie"), 30);
    editEmpresa(contador, QStringLiteral("DBEditContRua"), QStringLiteral("Endereço"), QStringLiteral("emp_cont_rua"), 60);
    editEmpresa(contador, QStringLiteral("DBEditContBairro"), QStringLiteral("Bairro"), QStringLiteral("emp_cont_bairro"), 40);
    editEmpresa(contador, QStringLiteral("DBEditContCEP"), QStringLiteral("CEP"), QStringLiteral("emp_cont_cep"), 10);
    // This state is typed and stored in emp_cont_uf. The one shown beside the municipality below
    // is read from the mun table and is display only.
    editEmpresa(contador, QStringLiteral("DBEditContUF"), QStringLiteral("UF"), QStringLiteral("emp_cont_uf"), 2);
    bbContCidade = novoBotao(Painel, QStringLiteral("bbContCidade"), QStringLiteral("Listagem de Municípios"));
    EditContCidade = Painel->criarDescricao(QStringLiteral("EditContCidade"));
    // The object name differs from the member's name, so a search by name through controleEmpresa
    // must use "EditContMunUF".
    EditContUF = Painel->criarDescricao(QStringLiteral("EditContMunUF"));
    EditContUF->setMaximumWidth(40);
    DBEditContMunCod = editEmpresa(contador, QStringLiteral("DBEditContMunCod"), QStringLiteral("Município"), QStringLiteral("emp_cont_muncod"), 9,
                                   {bbContCidade, EditContCidade, EditContUF});
    TCompCtrl::Create(DBEditContMunCod)->SomenteNumeros();
    editEmpresa(contador, QStringLiteral("DBEditContFone"), QStringLiteral("Fone"), QStringLiteral("emp_cont_fone"), 15);
    editEmpresa(contador, QStringLiteral("DBEditContFax"), QStringLiteral("Fax"), QStringLiteral("emp_cont_fax"), 15);
    editEmpresa(contador, QStringLiteral("DBEditContEmail"), QStringLiteral("E-mail"), QStringLiteral("emp_cont_email"), 50);

    QFormLayout *fiscal = novaPagina(QStringLiteral("TabFiscal"), QStringLiteral("Fiscal"));
    escolha(fiscal, QStringLiteral("DBComboSpedRamo"), QStringLiteral("Indicador de Tipo de Atividade"), QStringLiteral("emp_sped_ramo"),
            {{QStringLiteral("0 - Industrial ou equiparado"), 0}, {QStringLiteral("1 - Outros"), 1}});
    escolha(fiscal, QStringLiteral("DBComboSpedPerfil"), QStringLiteral("Perfil de Apres. Definido Pelo Fisco"), QStringLiteral("emp_sped_perfil"),
            {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("B"), QStringLiteral("B")}, {QStringLiteral("C"), QStringLiteral("C")}});
    escolha(fiscal, QStringLiteral("DBComboTipoBenef"), QStringLiteral("Benefício Fiscal"), QStringLiteral("emp_tipobeneffiscal"),
            {{QStringLiteral("Nenhum"), QStringLiteral("0")}, {QStringLiteral("REA - DF"), QStringLiteral("1")}, {QStringLiteral("TARE - TO"), QStringLiteral("2")}});
    escolha(fiscal, QStringLiteral("DBComboApurContrCred"), QStringLiteral("Apuração da Contribuição (C010)"), QStringLiteral("emp_ind_apur_contr_cred"),
            {{QStringLiteral("1 - Consolidado"), 1}, {QStringLiteral("2 - Individualizado por NF-e"), 2}});
    escolha(fiscal, QStringLiteral("DBComboIncTrib"), QStringLiteral("Incidência Tributária (0110)"), QStringLiteral("emp_cod_inc_trib"),
            {{QStringLiteral("1 - Não-cumulativo"), 1}, {QStringLiteral("2 - Cumulativo"), 2}, {QStringLiteral("3 - Não-cumulativo e cumulativo"), 3}});
    escolha(fiscal, QStringLiteral("DBComboTipoCont"), QStringLiteral("Tipo de Contribuição"), QStringLiteral("emp_cod_tipo_cont"),
            {{QStringLiteral("1 - Alíquota básica"), 1}, {QStringLiteral("2 - Alíquotas específicas"), 2}});
    escolha(fiscal, QStringLiteral("DBComboAproCred"), QStringLiteral("Apropriação de Créditos"), QStringLiteral("emp_ind_apro_cred"),
            {{QStringLiteral("1 - Direta"), 1}, {QStringLiteral("2 - Rateio proporcional"), 2}});
    // The codes jump from 4 to 9: "9 - Outros" is at index 5 but carries 9. The item data must
    // therefore be used as the code, never the position in the list.
    escolha(fiscal, QStringLiteral("DBComboTipoAtivid"), QStringLiteral("Tipo de Atividade"), QStringLiteral("empspedtipoativid"),
            {{QStringLiteral("0 - Industrial"), 0},
             {QStringLiteral("1 - Prestador de serviços"), 1},
             {QStringLiteral("2 - Atividade de comércio"), 2},
             {QStringLiteral("3 - Pessoas jurídicas"), 3},
             {QStringLiteral("4 - Atividade imobiliária"), 4},
             {QStringLiteral("9 - Outros"), 9}});
    // The check box shows its own caption, so the label of the form row is left empty, here and
    // for the next one.
    auto *destaca = new QCheckBox(QStringLiteral("Destaca IPI e ST"), fiscal->parentWidget());
    destaca->setObjectName(QStringLiteral("DBCheckDestacaIPIST"));
    fiscal->addRow(QString(), vincularPapel(destaca, QStringLiteral("empdestacaripistdevolforn")));
    auto *aproveita = new QCheckBox(QStringLiteral("Aproveita Créd Pis/Cofins"), fiscal->parentWidget());
    aproveita->setObjectName(QStringLiteral("DBCheckAprovCred"));
    fiscal->addRow(QString(), vincularPapel(aproveita, QStringLiteral("empaprovcredpiscofins")));

    QFormLayout *custos = novaPagina(QStringLiteral("TabCustos"), QStringLiteral("Custos"));
    // One line per amount: the object name of the edit, its caption and the emp column. A new cost
    // field needs a line here and, for its caption in the data module, one in the table of TDMEmp.
    struct Valor {
        const char *nome;
        const char *rotulo;
        const char *campo;
    };
    static const Valor valores[] = {
        {"DBEditPercDespFixa", "%Despesa Fixa", "emppercdespfixa"},
        {"DBEditPercIRPJ", "% IRPJ", "emppercirpj"},
        {"DBEditPercCSLL", "% CLSS", "empperccsll"},
        {"DBEditCustoFixo", "Custo Fixo Mensal", "empvlcustofixomensal"},
        {"DBEditVlNimb", "Vl.Pago", "empvlnimb"},
        {"DBEditVlFatTrimestral", "Fat.Trimestral", "empvlfattrimestral"},
        {"DBEditVlNimbMax", "Vl.Maximo", "empvlnimbmax"},
        {"DBEditVlEstProxTrimestre", "Estimativa Prox.Trimestre", "empvlestproxtrimestre"},
    };
    for (const Valor &v : valores) {
        // The rows differ only in names, so the limit of 18 characters and the decimal-only input
        // are the same for percentages and amounts.
        QLineEdit *e = editEmpresa(custos, QString::fromLatin1(v.nome), QString::fromUtf8(v.rotulo), QString::fromLatin1(v.campo), 18);
        TCompCtrl::Create(e)->SomenteValorDecimal();
    }

    // ---- lookups
    auto lookup = [](QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes, const TEventoSQLLookup &provedor) {
        // The description edits are listed in the order of the descriptive columns of the query,
        // so the two must be changed together. For a municipality, mundes goes with the city edit
        // and the state with the small one beside it.
        TCriadorLookup::Create(edit, descricoes, botao, provedor);
    };
    lookup(DBEditParPaisCod, bbPais, {EditPais}, TCriadorSQL(QStringLiteral("pais"), QStringLiteral("paiscod"), QStringLiteral("paisdes")).Provedor());
    lookup(DBEditParMunCod, bbCidade, {EditCidade, EditUF}, TCriadorSQL(QStringLiteral("mun"), QStringLiteral("muncod"), kMunicipioEmp).Provedor());
    lookup(DBEditContMunCod, bbContCidade, {EditContCidade, EditContUF},
           TCriadorSQL(QStringLiteral("mun"), QStringLiteral("muncod"), kMunicipioEmp).Provedor());
    // The two rates are extra columns that help to choose from the list; only the benefit's name
    // has a description edit in the window.
    lookup(DBEditBenef, bbBenef, {EditBenef},
           TCriadorSQL(QStringLiteral("benef"), QStringLiteral("benefcod"),
                       QStringLiteral("benefdes,benefredaliqentrada as \"Aliq.Entrada\", benefredaliqsaida as \"Aliq.Saida\""))
               .Provedor());
    lookup(DBEditRegTrib, bbRegTrib, {EditRegTrib},
           TCriadorSQL(QStringLiteral("regtrib"), QStringLiteral("regtribcod"), QStringLiteral("regtribdes,regtribtipo as Tipo")).Provedor());
    // the company on screen (0 while new) is not offered as its own head office; the code is
    // the integer of the record, never typed text
    lookup(DBEditMatriz, bbMatriz, {EditMatriz}, [this](QWidget *, int tipo, QString &sql) {
        // Evaluated each time the lookup asks for its SQL, so it follows the record on screen. DM
        // may still be null, which counts as 0. With company 7 open the text ends in "<> 7"; with
        // a new one it ends in "<> 0".
        const QString proprio = QString::number(DM ? DM->Codigo() : 0);
        // A description is fetched by exact code, while the list filters with like. Since like
        // compares text, the numeric code is cast to varchar first. For any other request type the
        // sql is left as it came.
        if (tipo == slDescricao)
            sql = QStringLiteral("select pardes from emp join par on parcod = empparcod where empparcod = :0 and empparcod <> ") + proprio;
        else if (tipo == slLista)
            sql = kMatrizColunas + QStringLiteral("where empparcod <> ") + proprio +
                  QStringLiteral(" and cast(parcod as varchar(20)) like :0 order by pardes");
    });

    ConfigurarExclusao(QStringLiteral("pardes"), QStringLiteral("a Empresa"));
    // The join with emp limits the search to parties that are companies. The first column is the
    // party code that identifies the chosen record, and :0 is the pattern matched against the
    // name.
    ConfigurarBusca(QStringLiteral("select empparcod,pardes as Descrição,parcnpjcpf as CNPJ from emp,par where (empparcod=parcod) and (pardes like :0) "
                                   "order by pardes"),
                    QStringLiteral("pardes"));
    ConfigurarListagem(QStringLiteral("Empresas"), QStringLiteral("select empparcod,pardes as Descrição from emp,par where empparcod=parcod order by pardes"));

    // Switching between head office and branch shows or hides the row at once, without waiting for
    // a save. The hidden code stays in the field until ValidarPapel clears it.
    connect(DBComboStatus, &QComboBox::currentIndexChanged, this, [this] { MostrarMatriz(); });
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) {
        // The list buttons change codes, so they are enabled only during an insert or an
        // alteration. A lookup button added to the window must join the list below to follow the
        // state.
        const bool editando = e == tetInsercao || e == tetAlteracao;
        for (QToolButton *b : {bbCidade, bbPais, bbMatriz, bbRegTrib, bbContCidade, bbBenef}) b->setEnabled(editando);
        MostrarMatriz();
    };
    // The descriptions are not columns of the bound datasets, so they have to be fetched again
    // whenever another record arrives. The dataset passed in is ignored, because codes from both
    // QPar and QPapel are needed.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { CarregarDescricoes(); };
    // Puts the row in its proper state before the first signal or record arrives.
    MostrarMatriz();
}

// The search goes down through the tabs, including Painel, which was moved into the first one. It
// returns null when no control has that object name.
QWidget *TFormEmp::controleEmpresa(const QString &nome) const { return PageControl->findChild<QWidget *>(nome); }

// Only "F" shows the row. An empty selection gives an empty string and hides it, just as "M" does.
void TFormEmp::MostrarMatriz() { PanelMatriz->setVisible(DBComboStatus->currentData().toString() == QLatin1String("F")); }

// Reads eight descriptions in one query instead of one query per code. DM must already be set,
// since its datasets are read directly.
void TFormEmp::CarregarDescricoes()
{
    // Gives 0 when the dataset is closed or empty, the field is not there or its value is null, so
    // the query can be run with a blank record too.
    auto codigo = [](const TDataSet &ds, const char *campo) -> QVariant {
        if (!ds.ativo() || ds.vazio()) return 0;
        const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
        return c && !c->nulo() ? c->valor() : QVariant(0);
    };
    // Each description is its own subselect, so a code without a match gives null in its column
    // and the others still arrive; joins could lose the whole row. Each placeholder takes one
    // value by position, which is why both municipality codes are passed twice, once for the name
    // and once for the state.
    const QVariantList d = SelecionarValor(
        QStringLiteral("select (select mundes from mun where muncod = :0), (select munufsigla from mun where muncod = :1), "
                       "(select paisdes from pais where paiscod = :2), (select mundes from mun where muncod = :3), "
                       "(select munufsigla from mun where muncod = :4), (select regtribdes from regtrib where regtribcod = :5), "
                       "(select pardes from par where parcod = :6), (select benefdes from benef where benefcod = :7)"),
        QVariantList{codigo(DM->QPar, "parmuncod"), codigo(DM->QPar, "parmuncod"), codigo(DM->QPar, "parpaiscod"),
                     codigo(DM->QPapel, "emp_cont_muncod"), codigo(DM->QPapel, "emp_cont_muncod"), codigo(DM->QPapel, "empregtribcod"),
                     codigo(DM->QPapel, "empmatrizempparcod"), codigo(DM->QPapel, "empbenefcod")})
                                .toList();
    // The edits follow the order of the subselects: position 2 is the country's name and goes to
    // EditPais, position 6 is the head office's name and goes to EditMatriz. A new description
    // must be added at the same position in the query, the parameters and this list.
    const QList<QLineEdit *> destinos{EditCidade, EditUF, EditPais, EditContCidade, EditContUF, EditRegTrib, EditMatriz, EditBenef};
    // If the result is not a list, toList gives an empty one and every edit is cleared, so no
    // description of the previous record stays on screen. A null column also becomes empty text.
    for (int i = 0; i < destinos.size(); ++i) destinos[i]->setText(i < d.size() ? d[i].toString() : QString());
    // The new record may have another status than the previous one, so the head office row is
    // adjusted once its description is in place.
    MostrarMatriz();
}
