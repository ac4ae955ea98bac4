/*
 * Builds supplier returns from the products of a loading: the user types a header, brings the
 * products in from an XML file or by hand, and saves the return lines calculated from them.
 * Products are kept in m_itensCar; calcularDevolucao turns them into m_devolucao, whose lines
 * carry their entry invoice, and Gravar saves that list. The grids are redrawn from these two
 * lists and hold no data of their own. m_editando, set by HabilitarEdicao, opens and closes the
 * fields, and m_lembrado keeps the last code handled in a field so that leaving it unchanged does
 * no work.
 */
#include "purchasing/entry/FormDevFornCar.h"

#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/FormDevFornCarInserir.h"
#include "sales/invoicing/DevolucaoFornecedor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace {

QPushButton *botaoDevCar(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLineEdit *edicaoDevCar(const char *nome, QWidget *pai, bool somenteLeitura, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    // A width of 0 leaves the field free to stretch, as the description fields do.
    if (largura > 0) e->setMaximumWidth(largura);
    return e;
}

QToolButton *listaDevCar(const char *nome, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    // Without focus of its own, the button can be clicked while the code field keeps the cursor,
    // so the click does not fire editingFinished and look up a half-typed code before the list
    // opens.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QTableWidget *gradeDevCar(const char *nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Appends one row. The values go into the columns by position, so a caller must pass them in the
// order of the titles given to gradeDevCar.
void linhaDevCar(QTableWidget *g, const QStringList &valores)
{
    const int l = g->rowCount();
    g->insertRow(l);
    for (int c = 0; c < valores.size(); ++c) g->setItem(l, c, new QTableWidgetItem(valores.at(c)));
}

} // namespace

TFormDevFornCar::TFormDevFornCar(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormDevFornCar"));
    setWindowTitle(QStringLiteral("Devolução para Fornecedor por Carregamento"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    resize(1100, 680);
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(TituloPainel, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);
    auto *barra = new QHBoxLayout;
    tbNovo = botaoDevCar("tbNovo", QStringLiteral("&Novo"), corpo());
    tbGravar = botaoDevCar("tbGravar", QStringLiteral("&Gravar"), corpo());
    tbImprimir = botaoDevCar("tbImprimir", QStringLiteral("&Imprimir"), corpo());
    tbAjuda = botaoDevCar("tbAjuda", QStringLiteral("A&juda"), corpo());
    tbSair = botaoDevCar("tbSair", QStringLiteral("&Sair"), corpo());
    for (QPushButton *b : {tbNovo, tbGravar, tbImprimir, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);
    tbImprimir->setEnabled(false);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    // "Devolução": the header, the entry invoices referenced and the return items
    auto *devolucao = new QWidget(PageControl);
    auto *vd = new QVBoxLayout(devolucao);
    auto *cab = new QGroupBox(devolucao);
    auto *g = new QGridLayout(cab);
    EditOpnfCod = edicaoDevCar("EditOpnfCod", cab, false, 80);
    EditOpNFDes = edicaoDevCar("EditOpNFDes", cab, true);
    EditFornCod = edicaoDevCar("EditFornCod", cab, false, 80);
    EditFornDes = edicaoDevCar("EditFornDes", cab, true);
    EdittdvnfCod = edicaoDevCar("EdittdvnfCod", cab, false, 80);
    EditTDVNFDes = edicaoDevCar("EditTDVNFDes", cab, true);
    EditTranspCod = edicaoDevCar("EditTranspCod", cab, false, 80);
    EditTranspDes = edicaoDevCar("EditTranspDes", cab, true);
    EditVeiCod = edicaoDevCar("EditVeiCod", cab, false, 80);
    EditVeiDes = edicaoDevCar("EditVeiDes", cab, true);
    // Read-only: the loading number comes from the imported file, in ImportarArquivo.
    EditCarCod = edicaoDevCar("EditCarCod", cab, true, 100);
    bbOpNF = listaDevCar("bbOpNF", cab);
    bbForn = listaDevCar("bbForn", cab);
    bbTDVNF = listaDevCar("bbTDVNF", cab);
    bbTransp = listaDevCar("bbTransp", cab);
    bbVei = listaDevCar("bbVei", cab);
    // Ties a code field to its label, list button and description. The table drives both the
    // layout here and the signal connections further down, so a new code field added to it gets
    // both, but it also needs its cases in descricaoDe, SQLPesquisa, HabilitarEdicao, LimparTela
    // and eventFilter.
    const std::tuple<const char *, QLineEdit *, QToolButton *, QLineEdit *> codigos[] = {
        {"Operação", EditOpnfCod, bbOpNF, EditOpNFDes},        {"Fornecedor", EditFornCod, bbForn, EditFornDes},
        {"Motivo da Devolução", EdittdvnfCod, bbTDVNF, EditTDVNFDes}, {"Transportadora", EditTranspCod, bbTransp, EditTranspDes},
        {"Veículo", EditVeiCod, bbVei, EditVeiDes}};
    int linha = 0;
    for (const auto &[rotulo, codigo, botao, descricao] : codigos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), linha, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        h->addWidget(botao);
        h->addWidget(descricao, 1);
        g->addLayout(h, linha, 1);
        // The pattern accepts digits or nothing, so a field can be emptied. It sets no length
        // limit: a number too large for int becomes 0 in the toInt calls.
        codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), codigo));
        ++linha;
    }
    DtSaida = new QDateEdit(cab);
    DtSaida->setObjectName(QStringLiteral("DtSaida"));
    DtSaida->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtSaida->setDate(DataHoraServidor().date());
    cbModelo = new QComboBox(cab);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QStringLiteral("55 - NFe"), QStringLiteral("01 - Formulário")});
    cbTipoFrete = new QComboBox(cab);
    cbTipoFrete->setObjectName(QStringLiteral("cbTipoFrete"));
    cbTipoFrete->addItems({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Outros"), QStringLiteral("Sem Frete")});
    const std::pair<const char *, QWidget *> outros[] = {
        {"Dt.Saída", DtSaida}, {"Carregamento", EditCarCod}, {"Modelo", cbModelo}, {"Tipo de Frete", cbTipoFrete}};
    // The right-hand column has its own row counter. Its four fields take rows 0 to 3 and the
    // import buttons row 4, level with the fifth code field; the note below is fixed at row 5, so
    // a further row on either side means moving it.
    int l2 = 0;
    for (const auto &[rotulo, w] : outros) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), cab), l2, 2);
        g->addWidget(w, l2, 3);
        ++l2;
    }
    bbCapturarXML = botaoDevCar("bbCapturarXML", QStringLiteral("Capturar XML"), cab);
    bbInserirManual = botaoDevCar("bbInserirManual", QStringLiteral("Inserir Manualmente"), cab);
    auto *importar = new QHBoxLayout;
    importar->addWidget(bbCapturarXML);
    importar->addWidget(bbInserirManual);
    g->addLayout(importar, l2, 3);
    g->addWidget(new QLabel(QStringLiteral("Observação"), cab), 5, 0);
    MemoObs = new QPlainTextEdit(cab);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(60);
    g->addWidget(MemoObs, 5, 1, 1, 3);
    vd->addWidget(cab);
    vd->addWidget(new QLabel(QStringLiteral("Cabeçalho"), devolucao));
    GridCab = gradeDevCar("GridCab", {QStringLiteral("Nota"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Fornecedor"),
                                      QStringLiteral("Empresa")},
                          devolucao);
    vd->addWidget(GridCab, 1);
    vd->addWidget(new QLabel(QStringLiteral("Itens da NF"), devolucao));
    GridNFI = gradeDevCar("GridNFI", {QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Cód.Forn"), QStringLiteral("Produto"),
                                      QStringLiteral("Qt.Devol")},
                          devolucao);
    vd->addWidget(GridNFI, 2);
    PageControl->addTab(devolucao, QStringLiteral("Devolução"));

    auto *carregamento = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(carregamento);
    vc->addWidget(new QLabel(QStringLiteral("Itens do Mapa"), carregamento));
    GridItensCar = gradeDevCar("GridItensCar", {QStringLiteral("Código"), QStringLiteral("Ref"), QStringLiteral("Cód.Forn"), QStringLiteral("Produto"),
                                                QStringLiteral("Qtde. Informada"), QStringLiteral("Qtde. Disponível"), QStringLiteral("Qtde. Notas Fiscais")},
                               carregamento);
    vc->addWidget(GridItensCar, 1);
    PageControl->addTab(carregamento, QStringLiteral("Itens do Carregamento"));

    auto *log = new QWidget(PageControl);
    auto *vl = new QVBoxLayout(log);
    MemoLog = new QPlainTextEdit(log);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    MemoLog->setFont(fixa);
    vl->addWidget(MemoLog);
    PageControl->addTab(log, QStringLiteral("Importar Dados"));
    PageControl->setCurrentIndex(0);

    // The line edit is a local that is not shown; it just receives the chosen path. CapturarXML
    // takes an empty text as no file chosen.
    EscolherArquivo = [this] {
        QLineEdit caminho;
        SelecionarArquivoEdit(&caminho, QStringLiteral("NFe|*.XML"), QStringLiteral("Selecione o arquivo a importar"));
        Q_UNUSED(this);
        return caminho.text();
    };
    // The dialog is passed by reference because InserirManualmente reads its items after this
    // returns true.
    ExibirInserir = [](TFormDevFornCarInserir &d) { return d.exec() == QDialog::Accepted; };

    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    // closing while a return is typed asks to save it first ("Não" gives it up)
    declararEdicaoRegistro({.editando = [this] { return m_editando; },
                            .gravar = [this] {
                                Gravar();
                                return !m_editando;
                            },
                            .desistir = [this] {
                                HabilitarEdicao(false);
                                LimparTela();
                            }});
    connect(tbAjuda, &QPushButton::clicked, this, [] { AbrirTopicoAjuda(53); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(bbCapturarXML, &QPushButton::clicked, this, [this] { CapturarXML(); });
    connect(bbInserirManual, &QPushButton::clicked, this, [this] { InserirManualmente(); });
    // reading a file or listing products by hand writes nothing
    declararSemGravacao(bbCapturarXML);
    declararSemGravacao(bbInserirManual);
    for (const auto &[rotulo, codigo, botao, descricao] : codigos) {
        // Copied to a plain pointer because a structured binding cannot be captured by a lambda
        // before C++20.
        QLineEdit *e = codigo;
        connect(e, &QLineEdit::editingFinished, this, [this, e] { sairCodigo(e); });
        // textEdited fires for typing but not for setText or clear, so the old description
        // vanishes as soon as the user changes the code, while a value written by listar keeps the
        // description set with it.
        connect(e, &QLineEdit::textEdited, this, [this, e] { descricaoDe(e)->clear(); });
        connect(botao, &QToolButton::clicked, this, [this, e] { (void)listar(e); });
        // digits and a comma only; the window's own filter, installed after, sees the space first
        InstalarRotinaTecla(e, [](QChar &t) { FiltrarTeclaNumerica(t); });
        e->installEventFilter(this);
    }
    // Moving to another entry invoice in the header grid shows the return items of that invoice.
    connect(GridCab, &QTableWidget::currentCellChanged, this, [this] { filtrarItens(); });
    HabilitarEdicao(false);
}

// The vehicle is the fallback and not a test, so a code field without a line here would have its
// text written to EditVeiDes.
QLineEdit *TFormDevFornCar::descricaoDe(QLineEdit *e) const
{
    if (e == EditOpnfCod) return EditOpNFDes;
    if (e == EditFornCod) return EditFornDes;
    if (e == EdittdvnfCod) return EditTDVNFDes;
    if (e == EditTranspCod) return EditTranspDes;
    return EditVeiDes;
}

// Type 1 finds the description of one code, passed as :0; other types give the list query, where
// :0 is compared with the description by like. The coalesce on the status columns makes a null
// count as 'A', so such a record is accepted and just 'I' is refused. In the operation query a
// null opnfsta becomes empty text, since joining a null would make the whole description null.
QString TFormDevFornCar::SQLPesquisa(QLineEdit *e, int tipo) const
{
    if (e == EditOpnfCod)
        return tipo == 1 ? QStringLiteral("select cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254)) from opnf where opnfcod = :0 "
                                          "and opnfnat = 'S' and opnftopnfcod in ('DF', 'AR', 'SR') and coalesce(opnfsit, 'A') <> 'I'")
                         : QString::fromUtf8(SqlListaOperacoesDevolucaoFornecedor);
    if (e == EditFornCod)
        return tipo == 1 ? QStringLiteral("select pardes from forn join par on forparcod = parcod where forparcod = :0")
                         : QString::fromUtf8(SqlListaFornecedoresDevolucao);
    if (e == EdittdvnfCod)
        return tipo == 1 ? QStringLiteral("select tdvnf_descricao from tdvnf where tdvnf_id = :0")
                         : QStringLiteral("select tdvnf_id as Codigo, tdvnf_descricao as Descricao from tdvnf where tdvnf_descricao like :0 "
                                          "order by tdvnf_descricao");
    if (e == EditTranspCod)
        return tipo == 1 ? QStringLiteral("select pardes from forn join par on forparcod = :0 and forparcod = parcod and fortforcod = 'TR' "
                                          "and coalesce(parsit, 'A') <> 'I'")
                         : QStringLiteral("select forparcod as Codigo, cast(pardes as varchar(254)) as Razao from forn join par on pardes like :0 "
                                          "and forparcod = parcod and fortforcod = 'TR' and coalesce(parsit, 'A') <> 'I' order by pardes");
    return tipo == 1 ? QStringLiteral("select veides from vei where veicod = :0")
                     : QStringLiteral("select veicod as Codigo, veides as Descricao from vei where veides like :0 order by veides");
}

// The one place that changes m_editando, together with the controls that depend on it. tbNovo is
// the inverse of tbGravar, so a new return cannot be started over one being typed.
void TFormDevFornCar::HabilitarEdicao(bool ativo)
{
    m_editando = ativo;
    tbGravar->setEnabled(ativo);
    tbNovo->setEnabled(!ativo);
    for (QToolButton *b : {bbOpNF, bbForn, bbTDVNF, bbTransp, bbVei}) b->setEnabled(ativo);
    bbCapturarXML->setEnabled(ativo);
    bbInserirManual->setEnabled(ativo);
    for (QLineEdit *e : {EditOpnfCod, EditFornCod, EdittdvnfCod, EditTranspCod, EditVeiCod}) e->setReadOnly(!ativo);
    MemoObs->setReadOnly(!ativo);
    cbTipoFrete->setEnabled(ativo);
    DtSaida->setEnabled(ativo);
}

void TFormDevFornCar::LimparTela()
{
    for (QLineEdit *e : {EditOpnfCod, EditOpNFDes, EditFornCod, EditFornDes, EdittdvnfCod, EditTDVNFDes, EditTranspCod, EditTranspDes, EditVeiCod,
                         EditVeiDes, EditCarCod})
        e->clear();
    MemoObs->clear();
    // Forgetting the codes matters for the next return: otherwise typing the same supplier again
    // would count as unchanged in sairCodigo and its description would stay blank.
    m_lembrado.clear();
    cbTipoFrete->setCurrentIndex(0);
    cbModelo->setCurrentIndex(0);
    m_itensCar.clear();
    m_devolucao.clear();
    // Both lists are empty by now, so these calls clear the grids.
    mostrarCarregamento();
    mostrarDevolucao();
}

// Needs the right to include records; without it nothing on the screen changes. The result of the
// previous save is dropped here, and the fields are opened before the cursor is put in the first
// one.
void TFormDevFornCar::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_gravadas.clear();
    HabilitarEdicao(true);
    LimparTela();
    MemoLog->clear();
    PageControl->setCurrentIndex(0);
    EditOpnfCod->setFocus();
}

// Runs when a code field is left or Enter is pressed. It checks the code, fills the description,
// and offers the list when the code does not exist.
void TFormDevFornCar::sairCodigo(QLineEdit *e)
{
    if (!m_editando || e->text() == m_lembrado.value(e)) return;
    const QString antes = m_lembrado.value(e);
    // Remembered before any message or list opens. Those windows take the focus, which can fire
    // editingFinished again for the same field; the repeated call then finds the text unchanged
    // and stops at the first test.
    m_lembrado[e] = e->text();
    if (e == EditFornCod && EditOpnfCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        EditFornCod->clear();
        EditFornDes->clear();
        m_lembrado.remove(EditFornCod);
        return;
    }
    // The calculated return depends on the supplier and the operation, so these and the reason are
    // locked once it has lines. With 12 in the field and 15 typed, the text goes back to 12, and
    // the description, wiped by the typing, is read again for 12.
    if (!m_devolucao.empty() && (e == EditOpnfCod || e == EditFornCod || e == EdittdvnfCod)) {
        const QString msg = e == EditOpnfCod   ? QStringLiteral("A operação não pode ser alterada quando se tem item lançado!")
                            : e == EditFornCod ? QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!")
                                               : QStringLiteral("O motivo não pode ser alterado quando se tem item lançado!");
        MostrarMensagem(msg, tmInformacao);
        e->setText(antes);
        m_lembrado[e] = antes;
        descricaoDe(e)->setText(ValorTexto(SelecionarValor(SQLPesquisa(e, 1), antes.toInt())));
        return;
    }
    if (e->text().trimmed().isEmpty()) {
        descricaoDe(e)->clear();
        return;
    }
    if (!ExisteRegistro(SQLPesquisa(e, 1), e->text().toInt())) {
        // not found: the list; a cancelled list leaves the code empty
        if (!listar(e)) {
            e->clear();
            descricaoDe(e)->clear();
            m_lembrado.remove(e);
        }
        return;
    }
    descricaoDe(e)->setText(ValorTexto(SelecionarValor(SQLPesquisa(e, 1), e->text().toInt())));
    // Choosing an operation replaces the note with the text registered for it, including what was
    // typed there before.
    if (e == EditOpnfCod)
        MemoObs->setPlainText(ValorTexto(SelecionarValor(QStringLiteral("select opnfobs from opnf where opnfcod = :0"), e->text().toInt())));
}

// Opens the list for a code field and returns true when a code was picked. It repeats the locks of
// sairCodigo because the button and the space key come here directly.
bool TFormDevFornCar::listar(QLineEdit *e)
{
    if (!m_editando) return false;
    if (e == EditFornCod && EditOpnfCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
        EditOpnfCod->setFocus();
        return false;
    }
    if (!m_devolucao.empty() && (e == EditOpnfCod || e == EditFornCod || e == EdittdvnfCod)) {
        MostrarMensagem(e == EditOpnfCod   ? QStringLiteral("A operação não pode ser alterada quando se tem item lançado!")
                        : e == EditFornCod ? QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!")
                                           : QStringLiteral("O motivo não pode ser alterado quando se tem item lançado!"),
                        tmInformacao);
        return false;
    }
    if (!PesquisarCodigoSemFonte({e}, {descricaoDe(e)}, SQLPesquisa(e, 2), false)) return false;
    // Records the pick so that leaving the field afterwards does not look it up again.
    m_lembrado[e] = e->text();
    // Read through the type 1 query so that a picked code shows the same text as a typed one; for
    // an operation that includes the part after the dash.
    descricaoDe(e)->setText(ValorTexto(SelecionarValor(SQLPesquisa(e, 1), e->text().toInt())));
    if (e == EditOpnfCod)
        MemoObs->setPlainText(ValorTexto(SelecionarValor(QStringLiteral("select opnfobs from opnf where opnfcod = :0"), e->text().toInt())));
    return true;
}

// Stops at the first missing code. Empty text and 0 both give 0 in toInt and are refused.
bool TFormDevFornCar::validarCabecalhoImportacao()
{
    const std::pair<QLineEdit *, const char *> exigidos[] = {
        {EditOpnfCod, "Informe a operação."}, {EditFornCod, "Informe o Fornecedor."}, {EdittdvnfCod, "Informe o Motivo da Devolução."}};
    for (const auto &[e, msg] : exigidos)
        if (e->text().toInt() <= 0) {
            MostrarMensagem(QString::fromUtf8(msg), tmAdvertencia);
            // The field has to be on the visible page before it can take the cursor.
            PageControl->setCurrentIndex(0);
            e->setFocus();
            return false;
        }
    return true;
}

void TFormDevFornCar::CapturarXML()
{
    if (!validarCabecalhoImportacao()) return;
    const QString caminho = EscolherArquivo ? EscolherArquivo() : QString();
    if (caminho.isEmpty()) return;
    ImportarArquivo(caminho);
}

// Reads the file, matches it with the supplier and the company, and shows the log of the matching.
// An Excecao ends the import before the recalculation.
void TFormDevFornCar::ImportarArquivo(const QString &caminho)
{
    try {
        const TMapaCarregamento mapa = LerArquivoMapaCarregamento(caminho);
        const TImportacaoMapa r = ImportarMapaCarregamento(mapa, EditFornCod->text().toInt(), EmpresaAtual);
        MemoLog->setPlainText(r.log.join(QLatin1Char('\n')));
        if (!mapa.carregamento.isEmpty()) EditCarCod->setText(mapa.carregamento);
        // The products are taken over when the import has no criticism, and then replace the whole
        // list, hand-typed ones included. With criticisms the previous list stays and is what gets
        // recalculated below.
        if (r.criticas == 0) {
            m_itensCar = r.itens;
            MostrarMensagem(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!\r\nConfirme as informações na tela e clique em gravar."),
                            tmInformacao);
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    PageControl->setCurrentIndex(1);
    calcularDevolucao();
}

void TFormDevFornCar::InserirManualmente()
{
    if (EditFornCod->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione o fornecedor."), tmAdvertencia);
        PageControl->setCurrentIndex(0);
        EditFornCod->setFocus();
        return;
    }
    TFormDevFornCarInserir d(this);
    d.Fornecedor = EditFornCod->text().toInt();
    if (!ExibirInserir(d)) return;
    // each product listed replaces the loading item of the same product, or is added
    for (const TItemCarregamento &n : d.Itens()) {
        // Replacing means the quantity is not added up: with product 10 listed at 5 and typed
        // again at 3, the result is 3, not 8. Products absent from the dialog keep their place.
        auto it = std::find_if(m_itensCar.begin(), m_itensCar.end(), [&n](const TItemCarregamento &i) { return i.produto == n.produto; });
        if (it != m_itensCar.end()) *it = n;
        else m_itensCar.push_back(n);
    }
    PageControl->setCurrentIndex(1);
    calcularDevolucao();
}

// Rebuilds m_devolucao from the current products and must run after a change to m_itensCar, or
// Gravar would save lines for the old list. The grids are redrawn after an error too.
void TFormDevFornCar::calcularDevolucao()
{
    TServicoDevolucaoCarregamento s;
    s.Fornecedor = EditFornCod->text().toInt();
    s.Operacao = EditOpnfCod->text().toInt();
    s.Avisar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    try {
        m_devolucao = s.Calcular(m_itensCar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    mostrarCarregamento();
    mostrarDevolucao();
}

void TFormDevFornCar::mostrarCarregamento()
{
    GridItensCar->setRowCount(0);
    for (const auto &i : m_itensCar)
        linhaDevCar(GridItensCar, {QString::number(i.produto), i.referencia, i.codigoFornecedor, i.descricao, i.qtde.paraTexto(), i.qtdeDisponivel.paraTexto(),
                                   QString::number(i.notas)});
}

void TFormDevFornCar::mostrarDevolucao()
{
    GridCab->setRowCount(0);
    std::set<int> vistas;
    for (const auto &d : m_devolucao) {
        // Several return lines can share an entry invoice, but the header shows it once: lines for
        // invoices 7, 7 and 9 give two rows, since insert reports the second 7 as already present.
        if (!vistas.insert(d.notaEntrada).second) continue;
        linhaDevCar(GridCab, {QString::number(d.notaEntrada), QString::number(d.numeroEntrada), d.serieEntrada, EditFornCod->text(), QString::number(EmpresaAtual)});
    }
    if (GridCab->rowCount() > 0) GridCab->setCurrentCell(0, 0);
    // Called explicitly because with no rows there is no current cell to select, and the item grid
    // still has to be emptied.
    filtrarItens();
}

void TFormDevFornCar::filtrarItens()
{
    GridNFI->setRowCount(0);
    const int l = GridCab->currentRow();
    // The invoice is read back from the text of column 0, so mostrarDevolucao must keep it there.
    // With no current row, or a row whose cell is not set yet, the number falls to 0.
    const int nota = l >= 0 && GridCab->item(l, 0) ? GridCab->item(l, 0)->text().toInt() : 0;
    for (const auto &d : m_devolucao)
        if (d.notaEntrada == nota)
            linhaDevCar(GridNFI, {QString::number(d.produto), d.referencia, d.codigoFornecedor, d.descricao, d.qtdeDevol.paraTexto()});
}

// Saves the calculated lines with the header as it stands on the screen. Lines are required, and
// when part of the loading has no entry invoice to go back to, the user must accept leaving that
// quantity out.
void TFormDevFornCar::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_devolucao.empty()) {
        MostrarMensagem(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."), tmAdvertencia);
        return;
    }
    // what no entry invoice can take back is not returned in silence
    const QString sobras = TServicoDevolucaoCarregamento::Sobras(m_itensCar);
    if (!sobras.isEmpty() &&
        MostrarMensagem(QStringLiteral("Há quantidade do carregamento sem nota de entrada para devolver:\r\n") + sobras +
                            QStringLiteral("\r\nEssa quantidade não será devolvida. Deseja continuar?"),
                        tmConfirmacao) != mrYes)
        return;
    TServicoDevolucaoCarregamento s;
    s.Fornecedor = EditFornCod->text().toInt();
    s.Operacao = EditOpnfCod->text().toInt();
    s.Motivo = EdittdvnfCod->text().toInt();
    s.Transportadora = EditTranspCod->text().toInt();
    s.Veiculo = EditVeiCod->text().toInt();
    // The first two characters are the model code: "55 - NFe" gives 55 and "01 - Formulário" gives
    // 01, so new entries in the combo must start with a two-character code.
    s.Modelo = cbModelo->currentText().left(2);
    // Indexed by the position in cbTipoFrete, so both lists must keep the same order: "Sem Frete"
    // is index 3 and gives 9. The bound turns -1, a combo with no choice, into 0.
    static const char *const fretes[] = {"0", "1", "2", "9"};
    s.TipoFrete = QString::fromLatin1(fretes[qBound(0, cbTipoFrete->currentIndex(), 3)]);
    s.Observacao = MemoObs->toPlainText();
    try {
        m_gravadas = s.Gravar(m_devolucao);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // Editing stays open with the typed data, so the user can correct it and save again.
        return;
    }
    // Disables tbGravar, which keeps the same return from being saved twice. The data stays on the
    // screen until Novo clears it.
    HabilitarEdicao(false);
    MostrarMensagem(TServicoDevolucaoCarregamento::MensagemSucesso(), tmInformacao);
}

// The key is set to 0 through the reference to mark it as handled. Escape has two steps: during
// typing it offers to give up the return and leaves the window open, and outside editing it closes
// the window.
void TFormDevFornCar::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        if (m_editando) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
                HabilitarEdicao(false);
                LimparTela();
            }
        } else {
            close();
        }
        return;
    }
    if (tecla == Qt::Key_F1) {
        tecla = 0;
        AbrirTopicoAjuda(0);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormDevFornCar::FormClose(QObject *sender, TAcaoFechar &acao) { TFormBase::FormClose(sender, acao); }

bool TFormDevFornCar::eventFilter(QObject *objeto, QEvent *evento)
{
    // the code edits: highlighted while they have the focus; a space opens their list
    auto *e = qobject_cast<QLineEdit *>(objeto);
    // Focus changes are passed on after the colour is set, because the field still needs them. A
    // space is consumed while editing, so it does not reach the field; outside editing it follows
    // the normal path.
    if (e && (e == EditOpnfCod || e == EditFornCod || e == EdittdvnfCod || e == EditTranspCod || e == EditVeiCod)) {
        if (evento->type() == QEvent::FocusIn) DestacarCampo(e);
        else if (evento->type() == QEvent::FocusOut) RestaurarCorCampo(e);
        else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space && m_editando) {
            (void)listar(e);
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}
