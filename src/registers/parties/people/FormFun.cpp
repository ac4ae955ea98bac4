/*
 * Builds and drives the employee screen, where an employee is a party row plus a fun row read
 * through the data module. The constructor creates the pages and controls in code, binds them to
 * columns of those two rows, and registers a describe and a list query for the code fields. When
 * the current record changes, CarregarDescricoes reads the codes from both rows and refreshes the
 * texts beside them with a single query. The list page works apart from the record: Selecionar
 * fills its own query from the page's filters, and Imprimir turns the rows loaded there into a
 * document. Object names matter, because controls are also found by name after construction.
 */
#include "registers/parties/people/FormFun.h"

#include "framework/data/Campo.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/input/ControlesForm.h"
#include "framework/db/AcessoServidor.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ControlesParceiro.h"
#include "registers/parties/party/ImpressaoRelacao.h"
#include "registers/parties/party/LinhasParceiro.h"
#include "registers/parties/people/RelacaoFuncionarios.h"
#include "shell/DespachoRotinas.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shared by the record's department field and the filter on the list page, so a change here
// reaches both. In this text :0 is compared with the code; in the list text below it is compared
// with the description.
const QString kDepartamentoDescricao = QStringLiteral("select depedes from depe where depecod = :0");
const QString kDepartamentoLista =
    QStringLiteral("select depecod as codigo ,depedes as descricao from depe where depedes like :0 order by depedes");
// The join with fun limits the lookup to employees: the code of a party without a fun row finds
// nothing, even though its par row exists.
const QString kFuncionarioDescricao = QStringLiteral("select pardes as Descrição from fun join par on parcod = funparcod where parcod =:0 ");
const QString kFuncionarioLista = QStringLiteral("select parcod as Código, pardes as Descrição from fun join par on parcod = funparcod "
                                                 "where cast(pardes as varchar(254)) like :0 order by pardes ");



// A describe / list pair whose texts are rebuilt at each lookup.
void vincularLookup(QLineEdit *codigo, QToolButton *botao, const QList<QWidget *> &descricoes, std::function<QString()> descricao,
                    std::function<QString()> lista)
{
    // The two functions are captured by value because the lookup runs long after this call has
    // returned. They are called at each lookup, so the SQL can depend on what the record holds at
    // that moment. A request of any other kind gets an empty text.
    auto *l = TCriadorLookup::Create(codigo, descricoes, botao, [descricao, lista](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? descricao() : tipo == slLista ? lista() : QString();
    });
    // The describe queries compare :0 with code columns, so the edit takes digits only.
    l->SomenteNumeros = true;
}
} // namespace

// The base constructor runs first and must have made ToolBar1, Painel, the body layout and
// EstadoCRUD1, all of which are used below. DM, in contrast, is tested for null where it may be
// reached early.
TFormFun::TFormFun(QWidget *pai) : TFormCRUDParceiro(QStringLiteral("formfun"), pai)
{
    setObjectName(QStringLiteral("FormFun"));
    setWindowTitle(QStringLiteral("Manutenção de Funcionários"));
    definirTitulo(QStringLiteral("FUNCIONÁRIO [v23.08.10.1]"));
    definirTopicoAjuda(30);

    tbControleAcesso = new QToolButton(ToolBar1);
    tbControleAcesso->setObjectName(QStringLiteral("tbControleAcesso"));
    tbControleAcesso->setText(QStringLiteral("Criar Usuário"));
    tbControleAcesso->setToolTip(QStringLiteral("Criar Usuário"));
    ToolBar1->addWidget(tbControleAcesso);
    connect(tbControleAcesso, &QToolButton::clicked, this, [this] { ExecutarGravacao([this] { tbControleAcessoClick(); }); });

    // ---- "Dados Básicos": the party
    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Nome"), QStringLiteral("pardes"), 80);
    DBEditParCNPJCPF = Painel->adicionarCampo(QStringLiteral("DBEditParCNPJCPF"), QStringLiteral("C.P.F."), QStringLiteral("parcnpjcpf"), 18);
    LigarCampoDocumento(DBEditParCNPJCPF);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    // The address rows are made by a shared helper; the form keeps the pointers it returns because
    // the city lookup and CarregarDescricoes both write to the city and state edits.
    const TLinhasEndereco endereco = AdicionarLinhasEndereco(Painel, false, true);
    DBEditParMunCod = endereco.MunCod;
    bbCidade = endereco.bbCidade;
    EditCidade = endereco.Cidade;
    EditUF = endereco.UF;
    DBEditParRG = AdicionarLinhasRG(Painel).RG;
    DBComboSituacao = new QComboBox(Painel);
    DBComboSituacao->setObjectName(QStringLiteral("DBComboSituacao"));
    // Each item shows a word and carries the one-letter code as its data, so the caption can
    // change without touching the codes.
    DBComboSituacao->addItem(QStringLiteral("Ativo"), QStringLiteral("A"));
    DBComboSituacao->addItem(QStringLiteral("Inativo"), QStringLiteral("I"));
    Painel->adicionarLinha(QStringLiteral("Situação"), {Painel->vincular(DBComboSituacao, QStringLiteral("parsit"))});

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Painel starts out directly in the body layout. It is taken out so that it can become the
    // first tab, and the tab widget then fills the body in its place.
    layoutCorpo()->removeWidget(Painel);
    AdicionarPaginaRolavel(PageControl, Painel, QStringLiteral("Dados Básicos"));
    layoutCorpo()->addWidget(PageControl, 1);

    // Adds a scrollable tab and returns the widget to build on. Callers use that result as the
    // parent of their controls and layout.
    auto novaPagina = [this](const QString &nome, const QString &titulo) {
        auto *pagina = new QWidget;
        pagina->setObjectName(nome);
        return AdicionarPaginaRolavel(PageControl, pagina, titulo);
    };
    // Puts several controls side by side in one form row. A control with the property "expandir"
    // set gets stretch 1 and the others 0; a missing property reads as false. In the company row,
    // for example, the code edit and the button keep their size and the description takes the
    // remaining width.
    auto linha = [](QFormLayout *form, const QString &rotulo, const QList<QWidget *> &controles) {
        auto *h = new QHBoxLayout;
        for (QWidget *w : controles) {
            w->setParent(form->parentWidget());
            h->addWidget(w, w->property("expandir").toBool() ? 1 : 0);
        }
        form->addRow(rotulo, h);
    };
    // Makes an edit bound to a column of the employee row, not of the party row; party columns go
    // through Painel instead.
    auto editFun = [this](QWidget *pagina, const QString &nome, const QString &campo, int maximo = 0) {
        QLineEdit *e = CriarEditNomeado(pagina, nome, maximo);
        vincularPapel(e, campo);
        return e;
    };
    // Builds the usual row of code, list button and description. The button and the description
    // come back through references to pointers, so the form's members are set here and must be
    // filled before the lookups further down use them. Capturing the other helpers by reference is
    // sound because this one is called only while the constructor runs.
    auto codigo = [&](QWidget *pagina, QFormLayout *form, const QString &rotulo, const QString &nome, const QString &campo, QToolButton *&botao,
                      const QString &nomeBotao, QLineEdit *&descricao, const QString &nomeDescricao) {
        QLineEdit *e = editFun(pagina, nome, campo, 9);
        e->setMaximumWidth(90);
        TCompCtrl::Create(e)->SomenteNumeros();
        botao = CriarBotaoLista(pagina, nomeBotao);
        descricao = CriarEditDescricao(pagina, nomeDescricao);
        descricao->setProperty("expandir", true);
        linha(form, rotulo, {e, botao, descricao});
        return e;
    };

    // ---- "Dados Gerenciais"
    QWidget *gerencial = novaPagina(QStringLiteral("TabGerencial"), QStringLiteral("Dados Gerenciais"));
    auto *fg = new QFormLayout(gerencial);
    DBEditEmpresa = codigo(gerencial, fg, QStringLiteral("Empresa"), QStringLiteral("DBEditEmpresa"), QStringLiteral("funempparcod"), bbEmpresa,
                           QStringLiteral("bbEmpresa"), EditEmpresa, QStringLiteral("EditEmpresa"));
    DBEditFuncao = codigo(gerencial, fg, QStringLiteral("Função"), QStringLiteral("DBEditFuncao"), QStringLiteral("funfunccod"), bbFuncao,
                          QStringLiteral("bbFuncao"), EditFuncao, QStringLiteral("EditFuncao"));
    DBEditDepartamento = codigo(gerencial, fg, QStringLiteral("Departamento"), QStringLiteral("DBEditDepartamento"), QStringLiteral("funsecedepecod"),
                                bbDepartamento, QStringLiteral("bbDepartamento"), EditDepartamento, QStringLiteral("EditDepartamento"));
    // A section is identified together with its department: the employee row stores both codes,
    // and the queries on sece match both. Section 2 of department 5 is therefore a different row
    // from section 2 of department 6.
    DBEditSecao = codigo(gerencial, fg, QStringLiteral("Seção"), QStringLiteral("DBEditSecao"), QStringLiteral("funsececod"), bbSecao,
                         QStringLiteral("bbSecao"), EditSecao, QStringLiteral("EditSecao"));
    DBEditCaixa = codigo(gerencial, fg, QStringLiteral("Caixa"), QStringLiteral("DBEditCaixa"), QStringLiteral("funcxcod"), bbCaixa,
                         QStringLiteral("bbCaixa"), EditCaixa, QStringLiteral("EditCaixa"));
    DBEditCentroCusto = codigo(gerencial, fg, QStringLiteral("Centro de Custo"), QStringLiteral("DBEditCentroCusto"),
                               QStringLiteral("funcentrocustocod"), bbCentroCusto, QStringLiteral("bbCentroCusto"), EditCentroCusto,
                               QStringLiteral("EditCentroCusto"));
    DBEditBanco = codigo(gerencial, fg, QStringLiteral("Banco"), QStringLiteral("DBEditBanco"), QStringLiteral("funbancod"), bbBanco,
                         QStringLiteral("bbBanco"), EditBanco, QStringLiteral("EditBanco"));
    // The four edits follow the order of the words in the caption, which is the only label they
    // have.
    linha(fg, QStringLiteral("Agência / Dígito / Conta / Dígito"),
          {editFun(gerencial, QStringLiteral("DBEditAgencia"), QStringLiteral("funag"), 10),
           editFun(gerencial, QStringLiteral("DBEditAgenciaDV"), QStringLiteral("funagdv"), 10),
           editFun(gerencial, QStringLiteral("DBEditConta"), QStringLiteral("funcc"), 10),
           editFun(gerencial, QStringLiteral("DBEditContaDV"), QStringLiteral("funccdv"), 10)});
    linha(fg, QStringLiteral("Filiação"), {editFun(gerencial, QStringLiteral("DBEditFiliacao"), QStringLiteral("funfili"), 254)});
    // Date counterpart of editFun: the field is created, bound to the employee row and handed back
    // so that it can be placed directly in a row.
    auto data = [this](QWidget *pagina, const QString &nome, const QString &campo) { return vincularPapel(CriarCampoData(pagina, nome), campo); };
    linha(fg, QStringLiteral("Dt. Admissão / Dt. Demissão"),
          {data(gerencial, QStringLiteral("DBEditAdmissao"), QStringLiteral("funadmissao")),
           data(gerencial, QStringLiteral("DBEditDemissao"), QStringLiteral("fundemissao"))});
    linha(fg, QStringLiteral("Dt. Entrega Doc. / Dt. Nascimento"),
          {data(gerencial, QStringLiteral("DBEditEntregaDoc"), QStringLiteral("fundentdoc")),
           data(gerencial, QStringLiteral("DBEditNascimento"), QStringLiteral("fundtnasc"))});
    linha(fg, QStringLiteral("Matrícula / Nº PIS / Nº CTPS"),
          {editFun(gerencial, QStringLiteral("DBEditMatricula"), QStringLiteral("funmatricula"), 30),
           editFun(gerencial, QStringLiteral("DBEditPIS"), QStringLiteral("funpis"), 30),
           editFun(gerencial, QStringLiteral("DBEditCTPS"), QStringLiteral("functps"), 30)});
    linha(fg, QStringLiteral("Sindicato"), {editFun(gerencial, QStringLiteral("DBEditSindicato"), QStringLiteral("funsindicato"), 80)});
    // These two edits are not bound to a column. The row holds only the codes of the users, and
    // CarregarDescricoes writes the names here.
    EditUsuarioCadastro = CriarEditDescricao(gerencial, QStringLiteral("EditUsuarioCadastro"));
    EditUsuarioAlteracao = CriarEditDescricao(gerencial, QStringLiteral("EditUsuarioAlteracao"));
    QLineEdit *dataCadastro = editFun(gerencial, QStringLiteral("DBEditDataCadastro"), QStringLiteral("fundcad"));
    QLineEdit *dataAlteracao = editFun(gerencial, QStringLiteral("DBEditDataAlteracao"), QStringLiteral("fundalt"));
    EditUsuarioCadastro->setProperty("expandir", true);
    EditUsuarioAlteracao->setProperty("expandir", true);
    linha(fg, QStringLiteral("Cadastrado por"), {EditUsuarioCadastro, dataCadastro});
    linha(fg, QStringLiteral("Alterado por"), {EditUsuarioAlteracao, dataAlteracao});
    // This only keeps the focus away from the two dates. Their bindings are made read-only later,
    // in FormCreate.
    for (QLineEdit *e : {dataCadastro, dataAlteracao}) e->setFocusPolicy(Qt::NoFocus);

    // ---- "Folha de Pagamento"
    TabFolha = novaPagina(QStringLiteral("TabFolha"), QStringLiteral("Folha de Pagamento"));
    auto *ff = new QFormLayout(TabFolha);
    struct Valor {
        const char *nome;
        const char *rotulo;
        const char *campo;
    };
    // One row per payroll value: object name, caption and column of the employee row. A further
    // value needs only a new row here, provided the column exists in the employee query.
    static const Valor valores[] = {
        {"DBEditSalarioBase", "Salário Base", "funfolhasalario"},
        {"DBEditAdicionalFixo", "Adicional Fixo", "funfolhaadicional"},
        {"DBEditAjudaCusto", "Adicional Variável (Ajuda de Custo)", "funfolhaajudacusto"},
        {"DBEditDesconto", "Desconto", "funfolhadesconto"},
        {"DBEditVlSalario", "R$ Salário Base", "funfolhavlsalario"},
        {"DBEditVlSalarioFam", "R$ Salário família", "funfolhavlsalariofam"},
        {"DBEditVlGratificacao", "R$ Gratificação", "funfolhavlgratificacao"},
        {"DBEditVlQuinquenio", "R$ Quinquênio", "funfolhavlquinquenio"},
        {"DBEditVlComissao", "R$ Comissão", "funfolhavlcomissao"},
        {"DBEditVlDescansoSemanal", "R$ Descanso Semanal", "funfolhavldescansosemanal"},
        {"DBEditPercInsalubridade", "% Insalubridade", "funfolhapercinsalubridade"},
        {"DBEditPercFGTS", "% FGTS", "funfolhapercfgts"},
        {"DBEditPercINSS", "% INSS", "funfolhapercinss"},
        {"DBEditPercIRRF", "% IRRF", "funfolhapercirrf"},
        {"DBEditPercValeTransp", "% Vale Transporte", "funfolhapercvaletransp"},
        {"DBEditPercValeRef", "% Vale Refeição", "funfolhapercvaleref"},
        {"DBEditPercValeAlim", "% Vale Alimentação", "funfolhapercvalealim"},
        {"DBEditVlMensalidSind", "R$ Mensalide Sindical", "funfolhavlmensalidsind"},
        {"DBEditVlDescIRRF", "R$ Desc IRRF", "funfolhavldescirrf"},
        {"DBEditVlDependIRRF", "R$ Depend IRRF", "funfolhavldependirrf"},
        {"DBEditVlPensao", "R$ Pensão alimentícia", "funfolhaivlpensaoalimenticia"},
        {"DBEditValeAlimentacao", "Vale Alimentação", "funvlvalealimentacao"},
        {"DBEditValeRefeicao", "Vale Refeição", "funvlvalerefeicao"},
        {"DBEditValeTransporte", "Vale Transporte", "funvlvaletransporte"},
        {"DBEditValeOutros", "Vale Outros", "funvlvaleoutros"},
        {"DBEditValeAdiantamento", "Vale Adiantamento", "funvladiantamento"},
    };
    // Names and columns are plain ASCII, but captions have accents and must be read as UTF-8. The
    // "á" of "Salário" takes two bytes, which a Latin-1 conversion would show as two wrong
    // characters.
    for (const Valor &v : valores) {
        QLineEdit *e = editFun(TabFolha, QString::fromLatin1(v.nome), QString::fromLatin1(v.campo), 18);
        TCompCtrl::Create(e)->SomenteValorDecimal();
        ff->addRow(QString::fromUtf8(v.rotulo), e);
    }
    for (const auto &[nome, rotulo, campo] : {std::tuple{"DBComboGerarFolha", "Gerar Folha", "fungerarfolha"},
                                              std::tuple{"DBComboGerarVale", "Gerar Vale", "fungerarvale"}}) {
        auto *cb = new QComboBox(TabFolha);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
        cb->addItem(QStringLiteral("Não"), QStringLiteral("N"));
        ff->addRow(QString::fromUtf8(rotulo), vincularPapel(cb, QString::fromUtf8(campo)));
    }
    // the payroll values are seen only with the payroll right; saving keeps them either way
    if (!ModeloPrivAcaoUsuario::PermitirAcessoDadosFolhaPagamento()) PageControl->removeTab(IndicePagina(PageControl, TabFolha));

    // ---- "Relação de Funcionários"
    QWidget *relacao = novaPagina(QStringLiteral("TabRelacao"), QStringLiteral("Relação de Funcionários"));
    auto *vr = new QVBoxLayout(relacao);
    auto *filtros = new QFormLayout;
    ComboSituacaoRelacao = new QComboBox(relacao);
    ComboSituacaoRelacao->setObjectName(QStringLiteral("ComboSituacaoRelacao"));
    // The order of the items is part of the logic: Selecionar casts the index to
    // TSituacaoFuncionarios. Choosing "Ativos" gives index 1 and so the enumerator with value 1;
    // reordering or inserting items requires the same change in the enum.
    ComboSituacaoRelacao->addItems({QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")});
    filtros->addRow(QStringLiteral("Situação"), ComboSituacaoRelacao);
    EditDepartamentoRelacao = CriarEditNomeado(relacao, QStringLiteral("EditDepartamentoRelacao"), 9);
    auto *bbDepRel = CriarBotaoLista(relacao, QStringLiteral("bbDepartamentoRelacao"));
    // The filters must work whatever state the record is in, so this button is enabled here and is
    // left out of the group that aoMudarDeEstado switches on and off.
    bbDepRel->setEnabled(true);
    auto *depRelDes = CriarEditDescricao(relacao, QStringLiteral("EditDepartamentoRelacaoDes"));
    auto *hd = new QHBoxLayout;
    hd->addWidget(EditDepartamentoRelacao);
    hd->addWidget(bbDepRel);
    hd->addWidget(depRelDes, 1);
    filtros->addRow(QStringLiteral("Departamento"), hd);
    EditFuncionarioRelacao = CriarEditNomeado(relacao, QStringLiteral("EditFuncionarioRelacao"), 9);
    auto *bbFunRel = CriarBotaoLista(relacao, QStringLiteral("bbFuncionarioRelacao"));
    bbFunRel->setEnabled(true);
    auto *funRelDes = CriarEditDescricao(relacao, QStringLiteral("EditFuncionarioRelacaoDes"));
    auto *hf = new QHBoxLayout;
    hf->addWidget(EditFuncionarioRelacao);
    hf->addWidget(bbFunRel);
    hf->addWidget(funRelDes, 1);
    filtros->addRow(QStringLiteral("Funcionário"), hf);
    ComboOrdemRelacao = new QComboBox(relacao);
    ComboOrdemRelacao->setObjectName(QStringLiteral("ComboOrdemRelacao"));
    // As with the situation combo, the index is cast to an enum, here TOrdemFuncionarios, so items
    // and enumerators must stay in the same order.
    ComboOrdemRelacao->addItems({QStringLiteral("Funcionário"), QStringLiteral("Login"), QStringLiteral("Dt.Admissão")});
    filtros->addRow(QStringLiteral("Ordem"), ComboOrdemRelacao);
    vr->addLayout(filtros);
    auto *botoes = new QHBoxLayout;
    btSelecionar = new QPushButton(QStringLiteral("Selecionar"), relacao);
    btSelecionar->setObjectName(QStringLiteral("btSelecionar"));
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), relacao);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    botoes->addWidget(btSelecionar);
    botoes->addWidget(btImprimir);
    botoes->addStretch(1);
    vr->addLayout(botoes);
    GridRelacao = new QTableView(relacao);
    GridRelacao->setObjectName(QStringLiteral("GridRelacao"));
    vr->addWidget(GridRelacao, 1);
    LabelQtde = new QLabel(relacao);
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    vr->addWidget(LabelQtde);
    QRelacao.nome = QStringLiteral("QueryRelacao");
    // the list's columns under captions, not their names
    const std::pair<const char *, const char *> titulos[] = {
        {"parcod", "Código"},      {"pardes", "Nome"},          {"parfan", "Fantasia"},     {"paremail", "E-mail"},
        {"parwww", "Site"},        {"usulogin", "Login"},       {"depedes", "Departamento"}, {"funcxcod", "Caixa"},
        {"cxdes", "Desc. Caixa"},  {"funadmissao", "Admissão"}, {"situacao", "Situação"}};
    // Captions are attached by column name, before the query is first opened and before the grid
    // is linked to it.
    for (const auto &[campo, titulo] : titulos) QRelacao.definirCampo(QString::fromLatin1(campo)).definirRotulo(QString::fromUtf8(titulo));
    VincularGrade(GridRelacao, &DsRelacao);
    // Selecionar converts both texts with toInt, so only digits are accepted.
    for (QLineEdit *e : {EditDepartamentoRelacao, EditFuncionarioRelacao}) TCompCtrl::Create(e)->SomenteNumeros();
    // These filters use constant texts and no column of the record, so they need neither the
    // rebuilt SQL of vincularLookup nor an open employee.
    VincularLookupCodigo(EditDepartamentoRelacao, bbDepRel, kDepartamentoDescricao, kDepartamentoLista, {depRelDes});
    VincularLookupCodigo(EditFuncionarioRelacao, bbFunRel, kFuncionarioDescricao, kFuncionarioLista, {funRelDes});
    connect(btSelecionar, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Selecionar(); }); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { ExecutarGravacao([this] { Imprimir(); }); });

    // ---- lookups of the record
    auto fixo = [](const QString &sql) { return [sql] { return sql; }; };
    // Two description columns are selected, matching the two edits given to the lookup: the city
    // name and the state.
    const TCriadorSQL municipio(QStringLiteral("mun"), QStringLiteral("muncod"), QStringLiteral("mundes as Descrição,munufsigla as UF"));
    vincularLookup(DBEditParMunCod, bbCidade, {EditCidade, EditUF}, fixo(municipio.SQLDescricao), fixo(municipio.SQLLista));
    vincularLookup(DBEditDepartamento, bbDepartamento, {EditDepartamento}, fixo(kDepartamentoDescricao), fixo(kDepartamentoLista));
    // the sections of the department on screen (its integer code, never typed text)
    auto departamento = [this] { return QString::number(DM ? DM->QPapel.campo(QStringLiteral("funsecedepecod")).inteiro() : 0); };
    // the list asks for the department first: without one the section is cleared, the
    // department focused and the warning shown
    vincularLookup(DBEditSecao, bbSecao, {EditSecao},
                   [departamento] { return QStringLiteral("select secedes from sece where sececod = :0 and secedepecod = ") + departamento(); },
                   [this, departamento] {
                       if (DM->QPapel.campo(QStringLiteral("funsecedepecod")).inteiro() <= 0) {
                           // The column can be written only while the row is being edited. When
                           // merely browsing, the stored section code is left alone and just the
                           // description on screen is cleared.
                           if (DM->QPapel.editando()) DM->QPapel.campo(QStringLiteral("funsececod")).limpar();
                           EditSecao->clear();
                           MostrarExcecaoDataSet(TExcecaoDataSet(QStringLiteral("Informe o Departamento"),
                                                                 &DM->QPapel.campo(QStringLiteral("funsecedepecod")), false));
                           // The warning has already been shown, so the exception only ends the
                           // lookup. Without it the code would go on to list sections for a
                           // department that was not given.
                           throw Abortar();
                       }
                       return QStringLiteral("select sececod as codigo ,secedes as descricao from sece where secedepecod = ") + departamento() +
                              QStringLiteral(" and secedes like :0 order by secedes");
                   });
    const TCriadorSQL caixa(QStringLiteral("cx"), QStringLiteral("cxcod"), QStringLiteral("cxdes as Descrição"));
    vincularLookup(DBEditCaixa, bbCaixa, {EditCaixa}, fixo(caixa.SQLDescricao), fixo(caixa.SQLLista));
    const TCriadorSQL funcao(QStringLiteral("func"), QStringLiteral("funccod"), QStringLiteral("funcdes as Descrição"));
    vincularLookup(DBEditFuncao, bbFuncao, {EditFuncao}, fixo(funcao.SQLDescricao), fixo(funcao.SQLLista));
    // The company is looked up through emp joined to par, so only parties that have a company row
    // can be chosen. The code typed is the party's code.
    vincularLookup(DBEditEmpresa, bbEmpresa, {EditEmpresa},
                   fixo(QStringLiteral("select pardes as Descrição from emp join par on parcod = empparcod where parcod =:0 ")),
                   fixo(QStringLiteral("select parcod as Código, pardes as Descrição from emp join par on parcod = empparcod "
                                       "where cast(pardes as varchar(254)) like :0 order by pardes ")));
    const TCriadorSQL banco(QStringLiteral("ban"), QStringLiteral("bancod"), QStringLiteral("bandes as Descrição"));
    vincularLookup(DBEditBanco, bbBanco, {EditBanco}, fixo(banco.SQLDescricao), fixo(banco.SQLLista));
    // only cost centres of the company's deepest level take entries (an integer setting)
    auto nivel = [] {
        // The setting is read whenever a lookup runs. A level of 3 gives a clause ending in "and
        // cc_nivel = 3"; zero or less gives an empty text, so no level is filtered. The leading
        // blanks are needed because the clause is appended directly after ":0".
        const int n = TDMFun::NivelCentroCusto();
        return n > 0 ? QStringLiteral("       and cc_nivel = ") + QString::number(n) : QString();
    };
    vincularLookup(DBEditCentroCusto, bbCentroCusto, {EditCentroCusto},
                   [nivel] { return QStringLiteral("select cc_descricao from centro_custo where cc_id = :0") + nivel(); },
                   [nivel] {
                       // The level clause has to stand between the where condition and the order
                       // by, hence the text in two pieces.
                       return QStringLiteral("select cc_id  as codigo  ,cc_descricao as descricao from centro_custo where cc_descricao like :0") +
                              nivel() + QStringLiteral(" order by cc_descricao");
                   });
    ConfigurarExclusao(QStringLiteral("pardes"), QStringLiteral("o Funcionário"));
    // The first column returned is the employee's party code, and the join keeps parties that are
    // not employees out of the search. The filter acts on pardes, the column named in the second
    // argument.
    ConfigurarBusca(QStringLiteral("select funparcod,pardes as Descrição,parcnpjcpf as CPF from fun join par on funparcod=parcod "
                                   "where pardes like :0 order by pardes"),
                    QStringLiteral("pardes"));
    ConfigurarListagem(QStringLiteral("Funcionários"),
                       QStringLiteral("select funparcod,pardes as Descrição from fun join par on funparcod=parcod order by pardes"));

    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) {
        const bool editando = e == tetInsercao || e == tetAlteracao;
        // Codes can be picked from a list only while inserting or changing a record. The user
        // button works the other way round, so the user routine cannot be started from here in the
        // middle of an edit.
        for (QToolButton *b : {bbCidade, bbDepartamento, bbSecao, bbFuncao, bbEmpresa, bbCaixa, bbBanco, bbCentroCusto}) b->setEnabled(editando);
        tbControleAcesso->setEnabled(!editando);
    };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { CarregarDescricoes(); };
}

// The body of a destructor runs before members and child widgets are destroyed, so the query is
// closed while the grid showing it still exists.
TFormFun::~TFormFun() { QRelacao.fechar(); }

// Searches all descendants by object name and returns null when there is none. Renaming a control
// in the constructor therefore breaks callers without a compile error.
QWidget *TFormFun::controle(const QString &nome) const { return findChild<QWidget *>(nome); }

// Fills every description of the record in one round trip, using one subselect per text, so moving
// between employees does not cost a query for each field.
void TFormFun::CarregarDescricoes()
{
    if (!DM) return;
    auto codigo = [](const TDataSet &ds, const char *campo) -> QVariant {
        // A closed or empty dataset, an absent column and a null value all yield 0, so each
        // parameter has a value even when no record is loaded. A code that matches no row makes
        // its subselect null, which ends up as a blank edit.
        if (!ds.ativo() || ds.vazio()) return 0;
        const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
        return c && !c->nulo() ? c->valor() : QVariant(0);
    };
    const QVariant departamento = codigo(DM->QPapel, "funsecedepecod");
    // The parameters are positional: the department fills :0 and :1 and the city fills :5 and :6,
    // so twelve values serve eleven columns. The names of the users come from par, with the user
    // codes taken as party codes. The cost centre is read without the level filter of its lookup,
    // so a stored code of another level still shows its description.
    const QVariantList d =
        SelecionarValor(QStringLiteral("select (select depedes from depe where depecod = :0), "
                                       "(select secedes from sece where secedepecod = :1 and sececod = :2), "
                                       "(select funcdes from func where funccod = :3), (select cxdes from cx where cxcod = :4), "
                                       "(select mundes from mun where muncod = :5), (select munufsigla from mun where muncod = :6), "
                                       "(select bandes from ban where bancod = :7), (select pardes from par where parcod = :8), "
                                       "(select pardes from par where parcod = :9), "
                                       "(select cc_descricao from centro_custo where cc_id = :10), "
                                       "(select pardes from emp join par on parcod = empparcod where empparcod = :11)"),
                        QVariantList{departamento, departamento, codigo(DM->QPapel, "funsececod"), codigo(DM->QPapel, "funfunccod"),
                                     codigo(DM->QPapel, "funcxcod"), codigo(DM->QPar, "parmuncod"), codigo(DM->QPar, "parmuncod"),
                                     codigo(DM->QPapel, "funbancod"), codigo(DM->QPapel, "funusucad"), codigo(DM->QPapel, "funusualt"),
                                     codigo(DM->QPapel, "funcentrocustocod"), codigo(DM->QPapel, "funempparcod")})
            .toList();
    // Must keep the order of the selected columns, since texts are assigned by position: column 0
    // is the department, column 4 the city, column 10 the company. A new subselect needs its edit
    // at the same place here.
    const QList<QLineEdit *> destinos{EditDepartamento, EditSecao,           EditFuncao,           EditCaixa,       EditCidade, EditUF,
                                      EditBanco,        EditUsuarioCadastro, EditUsuarioAlteracao, EditCentroCusto, EditEmpresa};
    // Edits beyond the end of the result are cleared. If the query returns no list at all, d is
    // empty and every description becomes blank, so no text of the previous employee remains.
    for (int i = 0; i < destinos.size(); ++i) destinos[i]->setText(i < d.size() ? d[i].toString() : QString());
}

void TFormFun::FormCreate(QObject *sender)
{
    TFormCRUDParceiro::FormCreate(sender);
    // The registration and change dates are shown but not typed. A control that has no binding is
    // skipped.
    for (const char *nome : {"DBEditDataCadastro", "DBEditDataAlteracao"})
        if (TVinculoCampo *v = VinculoDoControle(controle(QString::fromLatin1(nome)))) v->definirSomenteLeitura(true);
}

void TFormFun::tbNovoClick()
{
    // The right is checked before the base class starts the insertion, so a refusal leaves the
    // current record and state as they were.
    if (!exigirDireito(TDireito::Incluir)) return;
    TFormCRUDParceiro::tbNovoClick();
    // The base call may end without entering insertion, hence the test of the state. For a new row
    // the texts are reloaded to match the codes it starts with instead of those of the employee
    // shown before.
    if (estadoAtual == tetInsercao) CarregarDescricoes();
}

void TFormFun::tbControleAcessoClick() { AbrirRotinaPorChave(QStringLiteral("formusr")); }

void TFormFun::Selecionar()
{
    TFiltroFuncionarios filtro;
    filtro.situacao = static_cast<TSituacaoFuncionarios>(std::max(0, ComboSituacaoRelacao->currentIndex()));
    // Blank text converts to 0, so a filter left empty reaches the query builder as code 0.
    filtro.departamento = EditDepartamentoRelacao->text().trimmed().toInt();
    filtro.funcionario = EditFuncionarioRelacao->text().trimmed().toInt();
    filtro.ordem = static_cast<TOrdemFuncionarios>(std::max(0, ComboOrdemRelacao->currentIndex()));
    AbrirConsultaRelacao(QRelacao, ConsultaRelacaoFuncionarios(filtro));
    // The count is read after the query has been reopened, so it belongs to the new filter.
    LabelQtde->setText(QStringLiteral("Qtde Registros: %1").arg(QRelacao.quantidadeRegistros()));
}

// Builds the document from the rows QRelacao holds and runs no query itself, so Selecionar has to
// come first for the list to have content. The caller owns the returned document.
QTextDocument *TFormFun::DocumentoImpressao()
{
    return DocumentoRelacao(QStringLiteral("Relação de Funcionários"),
                            {QStringLiteral("Situação: ") + ComboSituacaoRelacao->currentText(), QStringLiteral("Ordem: ") + ComboOrdemRelacao->currentText()},
                            QRelacao, QStringLiteral("Qtde Registros: %1").arg(QRelacao.quantidadeRegistros()));
}

void TFormFun::Imprimir()
{
    // The pointer owns the document and frees it when this method returns; the viewer gets only a
    // raw pointer and must be done with it by then. If no document was made, nothing is shown.
    std::unique_ptr<QTextDocument> documento(DocumentoImpressao());
    if (documento) VisualizarDocumento(documento.get(), QStringLiteral("Relação de Funcionários"), this);
}
