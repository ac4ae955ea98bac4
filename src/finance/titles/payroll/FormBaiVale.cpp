/*
 * Settles open vales in three steps: the filters choose documents, the user marks rows in the
 * grid, and the marked ones are sent to the settlement with a cash box and an account. Selecionar
 * runs the search and replaces QueryDoc; marking, typing in cells and F9 then change that data
 * set, not the grid's own items. AtualizarTotais follows these changes and recomputes the label
 * from the rows whose check field is "X". Gravar passes QueryDoc on and searches again when the
 * settlement reports success. An Excecao raised while marking, posting or settling is shown as a
 * warning and the window stays open.
 */
#include "finance/titles/payroll/ControlesFolha.h"
#include "finance/titles/payroll/FormBaiVale.h"

#include "finance/titles/payroll/ListasVale.h"
#include "finance/titles/payroll/LookupsVale.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/BarraStatus.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/ControlesForm.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/grid/EditorCelula.h"
#include "framework/grid/GridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The sequence matters in places: each code field, its button and its description labels exist
// before VincularLookupCodigo ties them together, and the cell editor is installed before its
// closeEditor signal is connected. The configured account is set once the lookup of EditConta is
// in place.
TFormBaiVale::TFormBaiVale(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormBaiVale"));
    setWindowTitle(QStringLiteral("Baixa de Vales"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGravar = CriarBotaoTextoFolha("tbGravar", QStringLiteral("&Gravar"), corpo(), barra);
    tbGravar->setToolTip(QStringLiteral("Baixa Parcelas Efetivadas"));
    ToolButton3 = CriarBotaoTextoFolha("ToolButton3", QStringLiteral("&Selecionar"), corpo(), barra);
    tbSair = CriarBotaoTextoFolha("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);

    auto *filtros = new QGroupBox(QStringLiteral("Filtro"), corpo());
    auto *f = new QFormLayout(filtros);
    EditTC = CriarEditNomeado(filtros, QStringLiteral("EditTC"));
    EditDev = CriarEditNomeado(filtros, QStringLiteral("EditDev"));
    EditValor = CriarEditNomeado(filtros, QStringLiteral("EditValor"));
    ComboData = new QComboBox(filtros);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    // Index 1 is "Dt. Vencimento", so a search goes by due date unless changed. Selecionar passes
    // the bare index on as tipoData, so the order of the two items is part of the filter's
    // meaning.
    ComboData->setCurrentIndex(1);
    // One reading serves both date fields, so the period proposed begins and ends on the same day.
    const QDate hoje = DataHoraServidor().date();
    DTP1 = new QDateEdit(hoje, filtros);
    DTP1->setObjectName(QStringLiteral("DTP1"));
    DTP2 = new QDateEdit(hoje, filtros);
    DTP2->setObjectName(QStringLiteral("DTP2"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtros);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    auto *datas = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{ComboData, DTP1, DTP2, CheckQData}) datas->addWidget(w);
    // a code with its descriptions beside it, described by the lookups below
    const auto comDescricoes = [](QLineEdit *codigo, QList<QWidget *> &descricoes, int quantas, QToolButton *&botao) {
        auto *h = new QHBoxLayout;
        h->addWidget(codigo);
        botao = new QToolButton(codigo->parentWidget());
        // mid(4) drops the four letters "Edit", so EditTC gives bbTC and EditConta gives bbConta.
        // A code field passed to this lambda needs that prefix for its button to be named
        // properly.
        botao->setObjectName(QStringLiteral("bb") + codigo->objectName().mid(4));
        botao->setText(QStringLiteral("..."));
        h->addWidget(botao);
        for (int i = 0; i < quantas; ++i) {
            auto *l = new QLabel(codigo->parentWidget());
            // Numbered from 1: EditDev, built with two descriptions, gets EditDevDes1 and
            // EditDevDes2.
            l->setObjectName(codigo->objectName() + QStringLiteral("Des") + QString::number(i + 1));
            descricoes << l;
            h->addWidget(l, 1);
        }
        // The layout has no parent yet; the addRow call that receives it takes it over.
        return h;
    };
    // Filled by comDescricoes while the rows are built and read only when the lookups are bound,
    // so the binding has to come after both groups. The number of labels matches the columns of
    // the description query: two for EditDev, which selects parfan and pardes.
    QList<QWidget *> desTC, desDev, desCx, desConta;
    f->addRow(QStringLiteral("Tipo de cobrança"), comDescricoes(EditTC, desTC, 1, bbTC));
    f->addRow(QStringLiteral("Devedor"), comDescricoes(EditDev, desDev, 2, bbDev));
    f->addRow(QStringLiteral("Valor"), EditValor);
    f->addRow(QString(), datas);
    layout->addWidget(filtros);

    auto *dados = new QGroupBox(QStringLiteral("Dados da Baixa"), corpo());
    auto *d = new QFormLayout(dados);
    EditCx = CriarEditNomeado(dados, QStringLiteral("EditCx"));
    EditConta = CriarEditNomeado(dados, QStringLiteral("EditConta"));
    d->addRow(QStringLiteral("Caixa"), comDescricoes(EditCx, desCx, 1, bbCx));
    d->addRow(QStringLiteral("Conta"), comDescricoes(EditConta, desConta, 1, bbConta));
    VincularLookupCodigo(EditTC, bbTC, SQLDescricaoCobrancaVale(true), SQLListaCobrancaVale(true), desTC);
    VincularLookupCodigo(EditDev, bbDev, QStringLiteral("select parfan, pardes from par where parcod = :0"), SQLListaParceiroFiltroVale(), desDev);
    VincularLookupCodigo(EditCx, bbCx, SQLDescricaoCaixaVale(), SQLListaCaixaVale(), desCx);
    VincularLookupCodigo(EditConta, bbConta, SQLDescricaoContaVale(), SQLListaContaVale(), desConta);
    layout->addWidget(dados);

    auto *vales = new QGroupBox(QStringLiteral("Vales a Baixar"), corpo());
    auto *v = new QVBoxLayout(vales);
    DBGrid1 = new QTableView(vales);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // payment date, discount, interest and observation are typed in their cells
    DBGrid1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->verticalHeader()->hide();
    LabelTotais = new QLabel(vales);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    v->addWidget(DBGrid1);
    v->addWidget(LabelTotais);
    layout->addWidget(vales, 1);

    // the account proposed from the configuration
    const int conta = ValorInteiro(SelecionarValor(QStringLiteral("select confcontavalecontacod from confconta limit 1")));
    // With 0 or less the field stays empty and the account has to be typed. The configured one is
    // only a proposal: Gravar sends whatever the field holds at that moment.
    if (conta > 0) EditConta->setText(QString::number(conta));

    connect(ToolButton3, &QToolButton::clicked, this, [this] { Selecionar(); });
    // the settlement alters the open vales
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // a double click marks the row, except on a cell that is typed
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!(DBGrid1->model()->flags(i) & Qt::ItemIsEditable)) MarcarLinha();
    });
    // a cell typed and left is posted at once: the paid amount and the totals follow it (on the
    // grids' cell editor, which binding the grid would otherwise put in place of the one connected)
    UsarEditorCelula(DBGrid1);
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        // closeEditor also comes from an editor closed with nothing typed. When the data set is
        // not being edited there is nothing to post and the totals stand as they are.
        if (!QueryDoc || !QueryDoc->editando()) return;
        try {
            QueryDoc->gravar();
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        AtualizarTotais();
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { CliqueTitulo(coluna); });
    // Space on the mark flips the row once; the mark cell never opens an editor
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(0, [this](int) { MarcarLinha(); }, [this] { CliqueTitulo(0); });
    CriarBarraStatus(this);
    DefinirTextoPainel(this, 0, QStringLiteral("[F9] Atribuir mesmo valor para o campo"));
    // Nothing can be settled before a search; Selecionar enables the button when it has found
    // rows.
    tbGravar->setEnabled(false);
    resize(1000, 640);
}

TFormBaiVale::~TFormBaiVale() = default;

// Runs the search with the filters as typed and swaps the grid over to the result. Codes go
// through toInt, so an empty or non-numeric field arrives as 0, while the value is handed over as
// text. The new data set is obtained before anything old is released: if the search raises an
// exception, the grid keeps its previous rows.
void TFormBaiVale::Selecionar()
{
    TFiltroVales f;
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = DTP1->date();
    f.ate = DTP2->date();
    f.cobranca = EditTC->text().trimmed().toInt();
    f.parceiro = EditDev->text().trimmed().toInt();
    f.valor = EditValor->text().trimmed();
    auto novo = SelecionarValesBaixa(f);
    // The old source refers to the data set still held by QueryDoc, so it goes first, while that
    // data set is alive. On the first search the pointer is null and the delete does nothing.
    delete m_fonte;
    m_fonte = new TFonteDados(novo.get(), this);
    m_fonte->definirAutoEdicao(true);
    // only payment date, discount, interest and observation are typed
    const auto so = [](const char *campo, const QString &titulo) { return TColunaGrade{QString::fromLatin1(campo), titulo, 0, {}, true}; };
    // The last value of a column is its read-only flag: true from so, false from livre.
    // AtribuirMesmoValor tests the same flag as somenteLeitura, so a column moved to livre is
    // opened to typing and to F9 alike.
    const auto livre = [](const char *campo, const QString &titulo) { return TColunaGrade{QString::fromLatin1(campo), titulo, 0, {}, false}; };
    // The check column has to stay first, since CliqueTitulo and the mark column set in the
    // constructor address it as 0. Its blank title is also a state: CliqueTitulo reads it as "the
    // next click marks all".
    VincularGrade(DBGrid1, m_fonte,
                  {so("check", QStringLiteral(" ")), so("doctipo", QStringLiteral("Tipo")), so("docdlan", QStringLiteral("Dt.Emissão")),
                   so("docdvenc", QStringLiteral("Dt.Venc")), so("docdevparcod", QStringLiteral("Cod.Parceiro")), so("pardes", QStringLiteral("Parceiro")),
                   so("cob", QStringLiteral("Cob")), so("docv", QStringLiteral("Valor")), so("valor_pag", QStringLiteral("Valor Pag")),
                   livre("docdescb", QStringLiteral("Desconto")), livre("docjurosb", QStringLiteral("Juros")), livre("docdpag", QStringLiteral("Dt.Pag")),
                   so("dias_atraso", QStringLiteral("Dias_Atraso")), so("conta", QStringLiteral("Conta")), so("doctccod", QStringLiteral("Cod.Cob")),
                   so("cobranca", QStringLiteral("Cobrança")), so("docsta", QStringLiteral("Sta")), livre("docobs", QStringLiteral("Observação"))});
    // Done only now because the assignment destroys the previous data set, and by this point the
    // grid is bound to the new one. The pointer given to m_fonte stays valid: the move changes the
    // owner, not the object.
    QueryDoc = std::move(novo);
    tbGravar->setEnabled(QueryDoc->quantidadeRegistros() > 0);
    AtualizarTotais();
}

// Flips the mark of the row that is current in the grid. The data set has a cursor of its own, so
// the row number is turned into a position by walking from the first record: row 2 means primeiro
// and two calls of proximo, ending on the third record. Without a current cell the first record is
// taken.
void TFormBaiVale::MarcarLinha()
{
    if (!QueryDoc || QueryDoc->vazio()) return;
    const int linha = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    // The cursor cannot be assumed to be on the row shown as current: AtualizarTotais leaves it
    // past the last record each time it runs.
    QueryDoc->primeiro();
    for (int i = 0; i < linha && !QueryDoc->eof(); ++i) QueryDoc->proximo();
    try {
        // The new state is the opposite of the present one, and whatever is not exactly "X" counts
        // as unmarked, an empty field included.
        MarcarValeBaixa(*QueryDoc, QueryDoc->campo(QStringLiteral("check")).texto() != QLatin1String("X"), DataHoraServidor());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    AtualizarTotais();
}

// Column 0 marks or unmarks the whole list; a click on another title is handed to the column
// search and changes no mark.
void TFormBaiVale::CliqueTitulo(int coluna)
{
    if (!QueryDoc || !QueryDoc->ativo() || QueryDoc->vazio()) return;
    auto *modelo = qobject_cast<TModeloDataSet *>(DBGrid1->model());
    if (coluna != 0) {
        BuscarNaColuna(DBGrid1, coluna);
        return;
    }
    // The title itself remembers the last action. A blank title marks all rows and becomes "X";
    // the next click finds "X", unmarks them and puts the blank back. Marks set row by row do not
    // touch the title.
    const bool marcar = modelo->headerData(0, Qt::Horizontal).toString() != QLatin1String("X");
    modelo->definirTituloColuna(0, marcar ? QStringLiteral("X") : QStringLiteral(" "));
    auto *progresso = new QProgressBar(this);
    // An equal minimum and maximum makes Qt show a busy bar without a percentage, as the number of
    // steps is not known here. It is removed after the catch, so an Excecao does not leave it on
    // screen.
    progresso->setRange(0, 0);
    progresso->show();
    try {
        MarcarTodosValesBaixa(*QueryDoc, marcar, DataHoraServidor());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    delete progresso;
    AtualizarTotais();
}

void TFormBaiVale::MesmoValor()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    // The question is asked only from a cell that can be typed in; on a read-only column F9 does
    // nothing.
    if (!QueryDoc || !atual.isValid() || !(DBGrid1->model()->flags(atual) & Qt::ItemIsEditable)) return;
    const QString rotulo = DBGrid1->model()->headerData(atual.column(), Qt::Horizontal).toString();
    bool ok = false;
    const QString valor = QInputDialog::getText(this, QStringLiteral("Mesmo valor"), QStringLiteral("Atribuir para ") + rotulo + QStringLiteral(" o Valor: "),
                                                QLineEdit::Normal, QString(), &ok);
    // Cancelling leaves the rows alone, whereas confirming an empty answer passes the empty text
    // on.
    if (ok) AtribuirMesmoValor(atual.column(), valor);
}

// Repeats the checks of MesmoValor because it can be called directly with a column number. The
// number counts from 0 over the columns bound in Selecionar: 9 is docdescb, 10 docjurosb, 11
// docdpag and 17 docobs, the ones that pass the read-only test. Before the first search there is
// no QueryDoc and the call returns.
void TFormBaiVale::AtribuirMesmoValor(int coluna, const QString &valor)
{
    auto *modelo = qobject_cast<TModeloDataSet *>(DBGrid1->model());
    if (!QueryDoc || !modelo || coluna < 0 || coluna >= modelo->colunas().size() || modelo->colunas()[coluna].somenteLeitura) return;
    const QString rotulo = modelo->colunas()[coluna].titulo;
    DefinirTextoPainel(this, 0, QStringLiteral("Atribuindo para ") + rotulo + QStringLiteral(" o Valor: ") + valor);
    try {
        // The column supplies the field name, so the value goes to the field shown there however
        // the columns are ordered.
        AtribuirValorValesBaixa(*QueryDoc, modelo->colunas()[coluna].campo, valor);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    DefinirTextoPainel(this, 0, QString());
    AtualizarTotais();
}

// A key dealt with here is set to 0 and not passed to the base form, so F9 and Escape have just
// the effect given below.
void TFormBaiVale::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_F9) {
        tecla = 0;
        MesmoValor();
        return;
    }
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        const bool comLinhas = QueryDoc && QueryDoc->ativo() && !QueryDoc->vazio();
        // With no rows loaded there is nothing to give up and the window closes without asking.
        if (!comLinhas || MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Counts and sums the marked rows by walking the whole data set, which leaves its cursor at the
// end; a caller that needs a certain record has to position it again. Two marked rows with docv
// 100 and 50 and valor_pag 95 and 50 show 2 documents, a total of 150 and a paid total of 145.
// Without a data set the label shows zeros.
void TFormBaiVale::AtualizarTotais()
{
    int quantidade = 0;
    Decimal documentos, pago;
    if (QueryDoc)
        for (QueryDoc->primeiro(); !QueryDoc->eof(); QueryDoc->proximo())
            if (QueryDoc->campo(QStringLiteral("check")).texto() == QLatin1String("X")) {
                ++quantidade;
                documentos += QueryDoc->campo(QStringLiteral("docv")).decimal();
                pago += QueryDoc->campo(QStringLiteral("valor_pag")).decimal();
            }
    LabelTotais->setText(QStringLiteral("Qt Documentos selecionados: %1    Valor Total Documentos selecionados: %2    Valor Total Pago Documentos selecionados: %3")
                             .arg(quantidade)
                             .arg(documentos.paraTextoBR(2), pago.paraTextoBR(2)));
}

// Tests the right itself, as the method can be reached without the button. An empty cash box or
// account field is passed as 0. When BaixarVales returns false or raises an Excecao, the grid is
// not reloaded, so the user can correct the data and try again; on true the same filters are run
// once more.
void TFormBaiVale::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!QueryDoc) return;
    try {
        if (BaixarVales(*QueryDoc, EditCx->text().trimmed().toInt(), EditConta->text().trimmed().toInt())) Selecionar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
