/*
 * Runs the contract screen, where one record and an in-memory list of its invoices are edited side
 * by side. Moving to a record reloads the descriptions, the reason text and m_notas from the
 * database. The invoice panel and the grid then change only m_notas, and mostrarNotas redraws the
 * grid after each change. tbGravarClick writes the contract first and the list second, in one
 * transaction, and puts the typed state back when that fails. Which controls accept input follows
 * the edit state of the dataset, through atualizarControles.
 */
#include "commercial/verba/FormContratoVerba.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/VinculoCampo.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/Descricoes.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The two columns come in the order of the two description fields filled on a record change. As
// subselects they give null for a missing supplier or distribution, and the row is still returned.
const QString kDescricoesContrato = QStringLiteral(
    "select (select pardes from par where parcod = c.contratoverbaforparcod), (select distri_des from distri where distri_cod = c.contratoverbadistri_cod) "
    "from contratoverba c where c.contratoverbacod = :0");
// The left join and the coalesce keep a contract whose supplier has no par row from being dropped
// by a null name. The quoted alias "Status" is the column name that tbBuscarClick passes on, so
// both must change together.
const QString kSQLBuscaContrato = QStringLiteral(
    "select c.contratoverbacod, c.contratoverbastatus as \"Status\", c.contratoverbadtinicio as \"Inicio\", c.contratoverbadtfim as \"Fim\", "
    "p.parcnpjcpf as \"CNPJCPF\", p.pardes as \"Descrição\", p.parfan as \"Fantasia\" from contratoverba c "
    "left join par p on p.parcod = c.contratoverbaforparcod where coalesce(p.pardes, '') like :0 order by p.pardes");

QDateEdit *DataContrato(QWidget *pai, const char *nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QString::fromLatin1(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

// With descricao true the edit is read-only and out of the focus order: the code fills it, the
// user cannot type in it.
QLineEdit *EditNota(QWidget *pai, const char *nome, bool descricao)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (descricao) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}
} // namespace

TFormContratoVerba::TFormContratoVerba(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formcontratoverba"), pai)
{
    setObjectName(QStringLiteral("FormContratoVerba"));
    setWindowTitle(QStringLiteral("Cadastro de Contrato de Verba"));
    definirTitulo(QStringLiteral("CONTRATO DE VERBA"));

    // the register's rows on "Cadastro", the invoices on "Notas Fiscais"
    Paginas = new QTabWidget(corpo());
    Paginas->setObjectName(QStringLiteral("PageControl1"));
    // The panel leaves the body layout before it becomes a tab page, so that only the tab widget
    // manages its geometry.
    layoutCorpo()->removeWidget(Painel);
    Paginas->addTab(Painel, QStringLiteral("Cadastro"));
    layoutCorpo()->addWidget(Paginas, 1);

    // No SQL is given here, unlike the distribution below, because the supplier's statements
    // depend on the record and are built by ProvedorSQL.
    Fornecedor = AdicionarCampoCodigo(Painel, QStringLiteral("DBEdit1"), QStringLiteral("Fornecedor"), QStringLiteral("contratoverbaforparcod"), 9,
                                      {.botao = "bbForn", .dica = "Listagem de Fornecedores", .descricoes = {"EditFornDes"}});
    Distribuicao = AdicionarCampoCodigo(Painel, QStringLiteral("DBEdit3"), QStringLiteral("Distribuição"), QStringLiteral("contratoverbadistri_cod"), 9,
                                        {.botao = "bbDistr",
                                         .dica = "Listagem de Distribuições",
                                         .descricoes = {"EditDistrDes"},
                                         .sqlDescricao = "select distri_des from distri where distri_cod =:0",
                                         .sqlLista = "select distri_cod,distri_des as Descricao from distri where distri_des like :0 order by distri_des"});
    // the suppliers of the contract's distribution, when it has one
    Fornecedor.lookup->ProvedorSQL = [this](QWidget *, int tipo, QString &sql) {
        // Read at each call, so a distribution changed during the edit counts at the next lookup.
        // No active dataset gives 0, which means no restriction.
        const int distribuicao = dataSet() && dataSet()->ativo() ? dataSet()->campo(QStringLiteral("contratoverbadistri_cod")).inteiro() : 0;
        // The same value goes in twice because :1 and :2 are separate parameters; :0 remains for
        // the code or the searched name. With distribution 0 the test "0 = 0" holds and all
        // suppliers pass; with 7 only those whose forn_distri_cod is 7 do.
        Fornecedor.lookup->ParametrosAdicionais = {distribuicao, distribuicao};
        const QString filtro = QStringLiteral(" and (cast(:1 as integer) = 0 or f.forn_distri_cod = :2)");
        // The description query finds one supplier by code, the list query searches by name. Both
        // carry the filter, so a typed code obeys the same restriction as a chosen one.
        sql = tipo == slDescricao ? QStringLiteral("select p.pardes from forn f join par p on p.parcod = f.forparcod where f.forparcod = :0") + filtro
                                  : QStringLiteral("select f.forparcod, p.pardes as Descricao, p.parcnpjcpf as CNPJCPF, p.parfan as Fantasia from forn f "
                                                   "join par p on p.parcod = f.forparcod where p.pardes like :0")
                                        + filtro + QStringLiteral(" order by p.pardes");
    };

    ComboTipo = new QComboBox(Painel);
    ComboTipo->setObjectName(QStringLiteral("DBComboTipo"));
    ComboTipo->addItems({QStringLiteral("Deposito em conta"), QStringLiteral("Abatimento em duplicata "), QStringLiteral("Bonificação")});
    Painel->vincular(ComboTipo, QStringLiteral("contratoverbatipoverba"));
    Painel->adicionarLinha(QStringLiteral("Tipo de verba"), {ComboTipo});
    DBEditValor = Painel->adicionarCampo(QStringLiteral("DBEditValor"), QStringLiteral("Valor total"), QStringLiteral("contratoverbavalortotal"), 15);
    Dti = DataContrato(Painel, "Dti");
    Dtf = DataContrato(Painel, "Dtf");
    DtPag = DataContrato(Painel, "DtPag");
    Painel->vincular(Dti, QStringLiteral("contratoverbadtinicio"));
    Painel->vincular(Dtf, QStringLiteral("contratoverbadtfim"));
    Painel->vincular(DtPag, QStringLiteral("contratoverbadtpag"));
    Painel->adicionarLinha(QStringLiteral("Vigencia De:"), {Dti, new QLabel(QStringLiteral("Até"), Painel), Dtf});
    Painel->adicionarLinha(QStringLiteral("Data de Pagamento"), {DtPag});
    ComboFinalidade = new QComboBox(Painel);
    ComboFinalidade->setObjectName(QStringLiteral("DBComboFinalidade"));
    ComboFinalidade->addItems({QStringLiteral("Comercial"), QStringLiteral("Pemiação")});
    Painel->vincular(ComboFinalidade, QStringLiteral("contratoverbafinalidade"));
    Painel->adicionarLinha(QStringLiteral("Finalidade"), {ComboFinalidade});
    CheckMargem = new QCheckBox(QStringLiteral("Margem Compensada"), Painel);
    CheckMargem->setObjectName(QStringLiteral("DBCheckMargem"));
    Painel->vincular(CheckMargem, QStringLiteral("contratoverbamargemcompensada"));
    CheckAtiva = new QCheckBox(QStringLiteral("Ativa / Inativa"), Painel);
    CheckAtiva->setObjectName(QStringLiteral("DBCheckAtiva"));
    Painel->vincular(CheckAtiva, QStringLiteral("contratoverbastatus"));
    Painel->adicionarLinha(QString(), {CheckMargem, CheckAtiva});
    DBEditRep = Painel->adicionarCampo(QStringLiteral("DBEditRep"), QStringLiteral("Representante comercial"), QStringLiteral("contratoverbarepdes"), 150);
    DBEditRepCnpj = Painel->adicionarCampo(QStringLiteral("DBEditRepCnpj"), QStringLiteral("CNPJ/CPF"), QStringLiteral("contratoverbarepcnpjcpf"), 18);
    MemoObs = new QPlainTextEdit(Painel);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    // The text is for reading only: it is loaded on each record change and tbGravarClick does not
    // write it.
    MemoObs->setReadOnly(true);
    MemoObs->setMaximumHeight(70);
    Painel->adicionarLinha(QStringLiteral("Motivo"), {MemoObs});
    TCompCtrl::Create(DBEditValor)->SomenteValorDecimal();
    TCompCtrl::Create(DBEditRep)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditRepCnpj)->SomenteNumeros();

    // "Notas Fiscais": the entry panel and the linked invoices
    auto *paginaNotas = new QWidget(Paginas);
    auto *ln = new QVBoxLayout(paginaNotas);
    auto *panelNF = new QWidget(paginaNotas);
    panelNF->setObjectName(QStringLiteral("PanelNF"));
    auto *lp = new QHBoxLayout(panelNF);
    EditNFNum = EditNota(panelNF, "EditNFNum", false);
    EditNFNum->setMaxLength(9);
    EditNFNum->setFixedWidth(90);
    bbNF = new QToolButton(panelNF);
    bbNF->setObjectName(QStringLiteral("bbNF"));
    bbNF->setText(QStringLiteral("..."));
    bbNF->setFocusPolicy(Qt::NoFocus);
    Editnfserie = EditNota(panelNF, "Editnfserie", true);
    Editnfserie->setFixedWidth(50);
    Editnfparcod = EditNota(panelNF, "Editnfparcod", true);
    Editnfparcod->setFixedWidth(80);
    EditParDes = EditNota(panelNF, "EditParDes", true);
    EditNFCod = EditNota(panelNF, "EditNFCod", true);
    // Hidden, but part of the logic: it holds the invoice's internal code, which SairNota uses to
    // know that an invoice was found and IncluirNota uses to recognise a linked one.
    EditNFCod->hide();
    bbIncluir = new QPushButton(QStringLiteral("&Incluir"), panelNF);
    bbIncluir->setObjectName(QStringLiteral("bbIncluir"));
    lp->addWidget(new QLabel(QStringLiteral("Nota"), panelNF));
    lp->addWidget(EditNFNum);
    lp->addWidget(bbNF);
    lp->addWidget(new QLabel(QStringLiteral("Série"), panelNF));
    lp->addWidget(Editnfserie);
    lp->addWidget(new QLabel(QStringLiteral("Cliente"), panelNF));
    lp->addWidget(Editnfparcod);
    lp->addWidget(EditParDes, 1);
    lp->addWidget(EditNFCod);
    lp->addWidget(bbIncluir);
    ln->addWidget(panelNF);
    GradeNotas = new QTableWidget(0, 4, paginaNotas);
    GradeNotas->setObjectName(QStringLiteral("DBGridNotas"));
    GradeNotas->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Parceiro"), QStringLiteral("Razão Social")});
    GradeNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GradeNotas->setSelectionMode(QAbstractItemView::SingleSelection);
    GradeNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GradeNotas->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    GradeNotas->verticalHeader()->hide();
    ln->addWidget(GradeNotas, 1);
    Paginas->addTab(paginaNotas, QStringLiteral("Notas Fiscais"));

    // The lambda reads LookupNF only when the lookup asks for SQL, after this assignment is done.
    // The company and the contract's supplier are set again at each call, so the search follows
    // the supplier currently in the record.
    LookupNF = TCriadorLookup::Create(EditNFNum, {Editnfserie, Editnfparcod, EditParDes, EditNFCod}, bbNF, [this](QWidget *, int tipo, QString &sql) {
        LookupNF->ParametrosAdicionais = {EmpresaAtual, fornecedor()};
        sql = tipo == slDescricao ? kSQLDescricaoNotaVerba : kSQLListaNotasVerba;
    });
    TCompCtrl::Create(EditNFNum)->SomenteNumeros();
    connect(EditNFNum, &QLineEdit::editingFinished, this, &TFormContratoVerba::SairNota);
    // the panel only changes the list shown; the save writes it, under the save's right
    declararSemGravacao(bbIncluir);
    connect(bbIncluir, &QPushButton::clicked, this, &TFormContratoVerba::IncluirNota);
    // The double-clicked row number is passed straight on as an index into m_notas; the column
    // does not matter.
    connect(GradeNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { RetirarNota(linha); });
    // leaving the entry panel clears it
    connect(qApp, &QApplication::focusChanged, panelNF, [this, panelNF](QWidget *antes, QWidget *agora) {
        // Both widgets must exist and the new one must be in this same window. Focus going to
        // another application or to a dialog therefore leaves the typed invoice alone, while a
        // click on the grid or on the other tab's fields clears it. The panel as context object
        // ends the connection when it is destroyed.
        if (antes && agora && panelNF->isAncestorOf(antes) && !panelNF->isAncestorOf(agora) && isAncestorOf(agora)) LimparPainelNF();
    });

    // Has to come after the check box is bound to contratoverbastatus, since the binding is looked
    // up from the control. The field then holds one of these two texts.
    if (TVinculoCampo *v = VinculoDoControle(CheckAtiva)) v->definirValoresMarcacao(QStringLiteral("Ativa"), QStringLiteral("Inativa"));
    if (TVinculoCampo *v = VinculoDoControle(MemoObs)) v->definirSomenteLeitura(true);
    for (const char *b : {"tbListagem", "tbCopiar"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);
    ConfigurarExclusao(QStringLiteral("contratoverbacod"), QStringLiteral("o Contrato de Verba"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarControles(); };
    // Replaces the whole invoice list with what is stored, so unsaved changes in m_notas are lost
    // whenever this runs. A record without a code yet, such as a new contract, gets an empty
    // reason and an empty list without any query.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        const int contrato = ds.campo(QStringLiteral("contratoverbacod")).inteiro();
        // The targets follow the column order of kDescricoesContrato: supplier first, distribution
        // second.
        CarregarDescricoes(kDescricoesContrato, contrato, {Fornecedor.descricoes[0], Distribuicao.descricoes[0]});
        MemoObs->setPlainText(contrato > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select contratoverbaobs from contratoverba "
                                                                                       "where contratoverbacod = :0"),
                                                                        contrato))
                                           : QString());
        m_notas = contrato > 0 ? LerNotasContratoVerba(contrato) : QList<NotaContratoVerba>();
        mostrarNotas();
        atualizarControles();
    };
    // Sets the first state by hand, as the callbacks above run only on later changes.
    atualizarControles();
}

// Gives 0 without an active dataset, so the invoice lookup can ask for the supplier at any moment.
int TFormContratoVerba::fornecedor() const
{
    TDataSet *ds = dataSet();
    return ds && ds->ativo() ? ds->campo(QStringLiteral("contratoverbaforparcod")).inteiro() : 0;
}

// Covers the lookup buttons and the invoice entry, which are not bound to a field of the record.
// Without a dataset everything here is disabled.
void TFormContratoVerba::atualizarControles()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (const TCampoCodigo *c : {&Fornecedor, &Distribuicao})
        if (c->botao) c->botao->setEnabled(editando);
    bbNF->setEnabled(editando);
    EditNFNum->setEnabled(editando);
    bbIncluir->setEnabled(editando);
}

// Redraws the grid from m_notas, one row per entry in the same order. Row i must stay entry i,
// because SairNota and RetirarNota use one number for both; sorting the grid itself would break
// that.
void TFormContratoVerba::mostrarNotas()
{
    GradeNotas->setRowCount(int(m_notas.size()));
    for (int i = 0; i < m_notas.size(); ++i) {
        const NotaContratoVerba &n = m_notas.at(i);
        const QStringList textos{QString::number(n.numero), n.serie, QString::number(n.parceiro), n.nome};
        // The table takes ownership of the new item and deletes the one it replaces, so redrawing
        // does not leak.
        for (int c = 0; c < textos.size(); ++c) GradeNotas->setItem(i, c, new QTableWidgetItem(textos.at(c)));
    }
}

// Also empties the hidden code, after which SairNota returns at once. Clearing by code does not
// emit editingFinished, so no question is triggered.
void TFormContratoVerba::LimparPainelNF()
{
    for (QLineEdit *e : {EditNFNum, Editnfserie, Editnfparcod, EditParDes, EditNFCod}) e->clear();
}

// Runs when the invoice number is confirmed or left. It goes on only if the lookup found an
// invoice and that invoice is already in the list, then offers to change or remove the row.
void TFormContratoVerba::SairNota()
{
    const int nota = EditNFCod->text().toInt();
    if (nota <= 0) return;
    int linha = -1;
    // Compares what the user sees, that is number, series and partner, since one number can occur
    // in several series or for several partners. The loop stops at the first match.
    for (int i = 0; i < m_notas.size() && linha < 0; ++i)
        if (m_notas.at(i).numero == EditNFNum->text().toInt() && m_notas.at(i).serie == Editnfserie->text()
            && m_notas.at(i).parceiro == Editnfparcod->text().toInt())
            linha = i;
    if (linha < 0) return;
    GradeNotas->selectRow(linha);
    const QString resposta = PerguntarRegistroExistente();
    // To alter, the panel is filled from the row, including the hidden code, so that a following
    // IncluirNota replaces this row instead of adding one.
    if (resposta == QLatin1String("mrAlterar")) {
        const NotaContratoVerba &n = m_notas.at(linha);
        EditNFNum->setText(QString::number(n.numero));
        Editnfserie->setText(n.serie);
        Editnfparcod->setText(QString::number(n.parceiro));
        EditParDes->setText(n.nome);
        EditNFCod->setText(QString::number(n.nota));
        EditNFNum->setFocus();
    } else {
        // Exclusion takes the row out of the list in memory. Any answer other than alter ends with
        // an empty panel.
        if (resposta == QLatin1String("mrExcluir")) {
            m_notas.removeAt(linha);
            mostrarNotas();
        }
        LimparPainelNF();
    }
}

// Moves the panel's invoice into m_notas after checking that number, series and partner are
// filled. Nothing reaches the database before tbGravarClick.
void TFormContratoVerba::IncluirNota()
{
    TDataSet *ds = dataSet();
    // The method is public, so it checks the edit state itself and does not rely on the button
    // being disabled.
    if (!ds || !ds->editando()) return;
    if (EditNFNum->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Número da Nota."), tmAdvertencia);
        EditNFNum->setFocus();
        return;
    }
    // Series and partner are filled by the lookup and take no focus, so these two warnings leave
    // the focus where it is.
    if (Editnfserie->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Série."), tmAdvertencia);
        return;
    }
    if (Editnfparcod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Parceiro."), tmAdvertencia);
        return;
    }
    // The values follow the member order of NotaContratoVerba: internal code, number, series,
    // partner, name.
    const NotaContratoVerba n{EditNFCod->text().toInt(), EditNFNum->text().toInt(), Editnfserie->text(), Editnfparcod->text().toInt(),
                              EditParDes->text()};
    int linha = -1;
    // Here the internal code decides. With codes 10 and 20 in the list, including 20 again
    // overwrites the second entry in place and the size stays 2, while 30 is appended as a third.
    for (int i = 0; i < m_notas.size() && linha < 0; ++i)
        if (m_notas.at(i).nota == n.nota) linha = i;
    if (linha >= 0) m_notas[linha] = n;
    else m_notas << n;
    mostrarNotas();
    LimparPainelNF();
    EditNFNum->setFocus();
}

void TFormContratoVerba::RetirarNota(int linha)
{
    TDataSet *ds = dataSet();
    // Double-clicks arrive outside an edit too, so the state is checked here, and the index is
    // checked against the list before it is used.
    if (!ds || !ds->editando() || linha < 0 || linha >= m_notas.size()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar essa nota?"), tmConfirmacao) != mrYes) return;
    // The link disappears from the list only; the stored one changes with the next save.
    m_notas.removeAt(linha);
    mostrarNotas();
}

void TFormContratoVerba::tbGravarClick()
{
    // The right is checked before anything is touched, so a refusal leaves the record in edit with
    // its list.
    if (!exigirDireito(direitoGravacao())) return;
    ExecutarGravacao([this] {
        TDataSet &q = DM->QContratoVerba;
        const QList<NotaContratoVerba> notas = m_notas;   // the post shows the record again and rereads its list
        try {
            // Lives inside the try block, so it is destroyed before the handler below puts the
            // screen back.
            TAguardeProcessando aguarde;
            int contrato = 0;
            // The contract goes first because a new one has no code until it is saved, and the
            // invoices are stored under that code. An exception from either step leaves the lambda
            // and reaches the handler below.
            TControleTransacao::Executar(this, [&] {
                controle()->Gravar();
                contrato = q.campo(QStringLiteral("contratoverbacod")).inteiro();
                GravarNotasContratoVerba(contrato, notas);
            });
            // Read again after the transaction, so the grid shows what was stored, not what was
            // typed.
            m_notas = LerNotasContratoVerba(contrato);
            mostrarNotas();
        } catch (const Excecao &) {
            // nothing was kept: the contract and its invoices go back to edit as typed
            if (q.ativo() && !q.editando()) q.editar();
            m_notas = notas;
            mostrarNotas();
            // Passed on so that ExecutarGravacao still learns of the failure; this handler only
            // restores the screen.
            throw;
        }
    });
}

void TFormContratoVerba::tbBuscarClick()
{
    ExecutarGravacao([this] {
        TDataSet *ds = dataSet();
        // "Status" and "Inativa" must match the alias in kSQLBuscaContrato and the text the check
        // box stores. Without a dataset the last argument is null.
        PesquisarPreencherCampos(kSQLBuscaContrato, FonteDados, QStringLiteral("Status"), {QStringLiteral("Inativa")},
                                 ds ? ds->localizarCampo(QStringLiteral("contratoverbaforparcod")) : nullptr);
    });
}

void TFormContratoVerba::tbImprimirClick()
{
    TDataSet *ds = dataSet();
    // A contract not yet saved has no code and gives 0, as does a closed dataset; then nothing is
    // printed.
    const int contrato = ds && ds->ativo() ? ds->campo(QStringLiteral("contratoverbacod")).inteiro() : 0;
    if (contrato <= 0) return;
    ExecutarGravacao([contrato] {
        // The listing screen opens the same report with a period and filters; here P_VERBA names
        // the one contract. The code is captured by value, so the lambda does not depend on the
        // record.
        TRelatorioVisualizador r(QStringLiteral("zb_contrato_verba"));
        r.AdicionarParametroInteiro(QStringLiteral("P_VERBA"), contrato);
        r.AdicionarParametroInteiro(QStringLiteral("P_USU"), ParceiroUsuarioLogado);
        r.Visualizar(frVisualizar);
    });
}
