/*
 * Runs a renegotiation: open documents are marked in DBGrid1 and replaced by new ones typed in
 * DBGrid2. Selecionar fills the old list from the filter and empties the new one, NovoDocumento
 * proposes a row from the marked documents, and an edited cell passes through the totals, the code
 * description and the checks of AoAlterarCelula. Gravar reads both grids back, hands them to
 * TRenegociacao and selects again. The side in m_lado decides titles, columns and credit rules for
 * receivables, payables and vales. Rows of DBGrid2 exist only in the grid until Gravar succeeds,
 * and code that fills its cells blocks the grid's signals first.
 */
#include "finance/titles/documents/FormRenDoc.h"

#include "finance/titles/registers/LookupsFinanceiros.h"

#include "finance/titles/model/NumeroCheque.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/crud/EventosForm.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "shell/DespachoRotinas.h"
#include "finance/titles/AberturaJanelasFinanceiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit *EditRenDoc(const QString &nome, QWidget *pai, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}

// A space in the list of old documents marks the current one.
class TEspacoMarcaRen : public QObject {
public:
    // The filter is a child of the grid it watches, so it is destroyed with the grid and the
    // caller need not keep the pointer.
    TEspacoMarcaRen(QTableView *grade, std::function<void()> marcar) : QObject(grade), m_grade(grade), m_marcar(std::move(marcar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Returning true below consumes the space, so the view does not also use it to change its
        // selection. Other keys and events pass through untouched.
        if (objeto != m_grade || evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Space) return false;
        m_marcar();
        return true;
    }

private:
    QTableView *m_grade;
    std::function<void()> m_marcar;
};

// A space typed in a code cell of the new documents opens that column's list.
class TEspacoCodigoRen : public QObject {
public:
    TEspacoCodigoRen(QTableWidget *grade, std::function<bool(int, int)> pesquisar) : QObject(grade), m_grade(grade), m_pesquisar(std::move(pesquisar))
    {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The answer of m_pesquisar decides what becomes of the space: true means a code was
        // chosen and the key is consumed, false lets the key reach the grid as usual, for example
        // in a column that has no code list.
        if (objeto == m_grade && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space &&
            m_grade->currentRow() >= 0)
            return m_pesquisar(m_grade->currentRow(), m_grade->currentColumn());
        return false;
    }

private:
    QTableWidget *m_grade;
    std::function<bool(int, int)> m_pesquisar;
};

// The Insert key on a grid runs the action given.
class TTeclaInserirRen : public QObject {
public:
    TTeclaInserirRen(QWidget *grade, std::function<void()> acao) : QObject(grade), m_acao(std::move(acao)) { grade->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The callback runs before the view sees the key, and the key is consumed even when the
        // callback decides to do nothing.
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Insert) {
            m_acao();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_acao;
};

QPushButton *BotaoRenDoc(const QString &nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

QString TextoCelulaRen(const QTableWidget *t, int linha, int coluna)
{
    // A cell that was never filled has no item; it reads as empty text, so callers can parse the
    // result without a null test.
    const QTableWidgetItem *item = t->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

void DefinirCelulaRen(QTableWidget *t, int linha, int coluna, const QString &texto)
{
    // A new item replaces the old one, and the table deletes the item it replaces: a pointer to
    // the former item of this cell is dead after the call. setItem also raises itemChanged, which
    // is why the callers hold a QSignalBlocker on the grid; without it, filling a cell would start
    // the description and the checks meant for typed input.
    auto *item = new QTableWidgetItem(texto);
    // the names of the charge type and of the bank are computed: read-only, information colour
    if (coluna == TFormRenDoc::ColCobDes || coluna == TFormRenDoc::ColBancoDes) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(CorInfoBk);
    }
    t->setItem(linha, coluna, item);
}

// A number grouped by thousands with at least two integer digits ("05,00", "-03", "1.234,50").
QString DoisDigitosInteiros(const Decimal &valor, int casas)
{
    QString texto = valor.paraTextoBR(casas);
    const bool negativo = texto.startsWith(u'-');
    const int inicio = negativo ? 1 : 0;
    const int virgula = texto.indexOf(u',');
    // Counts the characters between the sign and the comma, or the end when there is no comma. For
    // "-3,50" inicio is 1 and virgula is 2, so inteiros is 1 and one zero goes in after the sign,
    // giving "-03,50". In "1.234,50" the thousands dot counts too, but the result is above two
    // anyway and nothing is inserted.
    const int inteiros = (virgula < 0 ? texto.size() : virgula) - inicio;
    if (inteiros < 2) texto.insert(inicio, QString(2 - inteiros, u'0'));
    return texto;
}

// The vales listed: the receipt's own columns, in its order.
QList<TColunaGrade> ColunasVales()
{
    QList<TColunaGrade> colunas;
    // The names on the left must be fields of the vales' query. The first entry has to stay the
    // check field: the click, space and double-click handlers treat column 0 as the mark.
    for (const auto &[campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
             {"check", " "},
             {"docdvenc", "D.Venc"},
             {"pardes", "Parceiro"},
             {"doctccod", "Cod.Cob"},
             {"tcdes", "Cobrança"},
             {"docsta", "Sta"},
             {"docv", "Valor"},
             {"docdesc", "Desc"},
             {"docjuros", "Juros"},
             {"doc_notafiscal", "N.Fiscal"},
             {"docnum", "Doc/Cheque"},
             {"docbancod", "Cod.Banco"},
             {"docag", "Agência"},
             {"doccc", "C.Corr"},
             {"doc_d_competencia", "D.Compet"},
             {"doc_conta_id", "Cod.Conta"},
             {"conta_descricao", "Des.Conta"},
             {"docnn", "N.Número"},
             {"doc_arq_remessa", "Arq.Remessa"},
             {"doccod", "Cod.Lanc"},
             {"docdescb", "Desc.B"},
             {"docjurosb", "Juros.B"},
             {"doc_cart_codigo", "Carteira"},
             {"docobs_lista", "Observação"},
             {"docobsbol", "Obs. Boleto"},
             {"doccxmvcod", "Mov.Caixa"},
             {"docdemi", "D.Emissão"},
             {"docdonocxcod", "Caixa Dono"},
             {"docdonousuparcod", "Usuário Dono"},
             {"docdonodt", "D.Dono"},
             {"doccarcod", "Carregamento"}})
        colunas << TColunaGrade{QString::fromUtf8(campo), QString::fromUtf8(titulo)};
    return colunas;
}

// The new documents of the vales: their titles and order; observation and instalment are not
// typed there.
void OrganizarColunasVale(QTableWidget *grade)
{
    // Only the position on screen changes. The logical column numbers of TFormRenDoc stay the
    // same, so code that reads or writes cells through ColVenc, ColValor and the others works
    // alike for vales and for the other sides.
    const std::initializer_list<std::pair<int, const char *>> ordem{
        {TFormRenDoc::ColVenc, "D.Venc"},          {TFormRenDoc::ColCob, "Cod.Cob"},
        {TFormRenDoc::ColCobDes, "Cobrança"},      {TFormRenDoc::ColValor, "Valor"},
        {TFormRenDoc::ColDesc, "Desc"},            {TFormRenDoc::ColJuros, "Juros"},
        {TFormRenDoc::ColNF, "N.Fiscal"},          {TFormRenDoc::ColDoc, "Doc/Cheque"},
        {TFormRenDoc::ColBanco, "Cod.Banco"},      {TFormRenDoc::ColBancoDes, "Banco"},
        {TFormRenDoc::ColAgencia, "Agência"},      {TFormRenDoc::ColContaCorrente, "C.Corr"},
        {TFormRenDoc::ColObsBol, "Obs.Boleto"},    {TFormRenDoc::ColNossoNumero, "N.Número"},
        {TFormRenDoc::ColCompetencia, "D.Compet"}, {TFormRenDoc::ColRemessa, "Arq.Remessa"},
        {TFormRenDoc::ColConta, "Cod.Conta"},      {TFormRenDoc::ColCarteira, "Carteira"},
        {TFormRenDoc::ColEmissao, "D.Emissão"},    {TFormRenDoc::ColCC, "Centro de Custo"}};
    QHeaderView *cabecalho = grade->horizontalHeader();
    int visual = 0;
    // Each column is moved from wherever it is now to the next free place on the left, so those
    // already placed are not disturbed. Columns absent from the list drift to the right end: the
    // two hidden below and the two credit columns, which the constructor hides for this side.
    for (const auto &[coluna, titulo] : ordem) {
        grade->setHorizontalHeaderItem(coluna, new QTableWidgetItem(QString::fromUtf8(titulo)));
        cabecalho->moveSection(cabecalho->visualIndex(coluna), visual++);
    }
    for (int c : {int(TFormRenDoc::ColObs), int(TFormRenDoc::ColParcela)}) grade->setColumnHidden(c, true);
}

} // namespace

// Builds the window for one side. The old list is opened and bound before the signals are
// connected, and the final AtualizarTotais needs both grids in place, since it reads them to fill
// the status lines and to enable or disable tbGravar. Vales get extra handlers: Enter walks
// through the new documents, and the old list shrinks to the marked rows while the new grid has
// the focus.
TFormRenDoc::TFormRenDoc(TLadoRenegociacao lado, QWidget *pai) : TFormBase(pai), m_lado(lado)
{
    const bool receber = lado == TLadoRenegociacao::Receber;
    const bool vale = lado == TLadoRenegociacao::Vale;
    setObjectName(vale ? QStringLiteral("FormRenDocVale") : receber ? QStringLiteral("FormRenDocCReceb") : QStringLiteral("FormRenDocCPag"));
    setWindowTitle(vale      ? QStringLiteral("Renegociação de Títulos")
                   : receber ? QStringLiteral("Renegocição de Títulos a Receber")
                             : QStringLiteral("Renegocição de Títulos a Pagar"));
    setAttribute(Qt::WA_DeleteOnClose);
    QueryDoc.nome = QStringLiteral("QueryDoc");
    auto *layout = new QVBoxLayout(corpo());
    auto *cabecalho = new QLabel(vale      ? QStringLiteral("RENEGOCIAÇÃO DE VALES [v14.08.22.01]")
                                 : receber ? QStringLiteral("RENEGOCIAÇÃO DE TÍTULOS [v23.10.03.01]")
                                           : QStringLiteral("RENEGOCIAÇÃO DE TÍTULOS [v21.08.12.01]"),
                                 corpo());
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);

    auto *barra = new QHBoxLayout;
    tbGravar = BotaoRenDoc(QStringLiteral("tbGravar"), QStringLiteral("&Gravar"), corpo());
    tbGravar->setToolTip(QStringLiteral("Grava as alterações"));
    tbSelecionar = BotaoRenDoc(QStringLiteral("tbSelecionar"), QStringLiteral("&Selecionar"), corpo());
    ToolButton4 = BotaoRenDoc(QStringLiteral("ToolButton4"), QStringLiteral("&Baixar"), corpo());
    tbSair = BotaoRenDoc(QStringLiteral("tbSair"), QStringLiteral("&Sair"), corpo());
    tbSair->setToolTip(QStringLiteral("Retorna"));
    tbAjuda = BotaoRenDoc(QStringLiteral("tbAjuda"), QStringLiteral("A&juda"), corpo());
    LigarBotaoAjuda(this);
    for (QPushButton *b : {tbGravar, tbSelecionar, ToolButton4, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);

    // "Filtro"
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), corpo());
    filtro->setObjectName(QStringLiteral("GroupFiltro"));
    auto *gf = new QGridLayout(filtro);
    const auto lista = [filtro](const char *nome) {
        auto *b = new QToolButton(filtro);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    const auto data = [filtro](const char *nome) {
        auto *d = new QDateEdit(filtro);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    ComboData = new QComboBox(filtro);
    ComboData->setObjectName(QStringLiteral("ComboData"));
    ComboData->addItems({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")});
    DTPVenc1 = data("DTPVenc1");
    DTPVenc2 = data("DTPVenc2");
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    CheckQData->setChecked(lado == TLadoRenegociacao::Vale);   // the vales list any date at first
    EditTCCod = EditRenDoc(QStringLiteral("EditTCCod"), filtro);
    bbTC = lista("bbTC");
    EditTCDes = EditRenDoc(QStringLiteral("EditTCDes"), filtro, true);
    EditValorAb = EditRenDoc(QStringLiteral("EditValorAb"), filtro);
    // Accepts digits and dots, then at most one comma followed by digits. The dot position is not
    // checked here; TextoParaValor interprets the text later, in Filtro.
    EditValorAb->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*(,[0-9]*)?")), EditValorAb));
    EditNF = EditRenDoc(QStringLiteral("EditNF"), filtro);
    EditDoc = EditRenDoc(QStringLiteral("EditDoc"), filtro);
    Editnn = EditRenDoc(QStringLiteral("Editnn"), filtro);
    for (QLineEdit *e : {EditNF, EditDoc, Editnn}) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
    EditDev = EditRenDoc(QStringLiteral("EditDev"), filtro);
    bbDev = lista("bbDev");
    EditDevDes = EditRenDoc(QStringLiteral("EditDevDes"), filtro, true);
    EditDevFan = EditRenDoc(QStringLiteral("EditDevFan"), filtro, true);
    EditCxCod = EditRenDoc(QStringLiteral("EditCxCod"), filtro);
    bbCx = lista("bbCx");
    EditCxDes = EditRenDoc(QStringLiteral("EditCxDes"), filtro, true);
    // Without the privilege the user works with the cash box that FormShow fills in: the code
    // becomes read-only and the list button is disabled, so both ways of changing it are closed
    // together.
    const bool escolheCaixa = PossuiPrivilegioEspecial(QStringLiteral("PERMITIR_SELECIONAR_CAIXA_RENEGOCIACAO")) || EhUsuarioZorvane();
    EditCxCod->setReadOnly(!escolheCaixa);
    bbCx->setEnabled(escolheCaixa);
    EditObs = EditRenDoc(QStringLiteral("EditObs"), filtro);
    EditObsBoleto = EditRenDoc(QStringLiteral("EditObsBoleto"), filtro);
    for (QLineEdit *e : {EditObs, EditObsBoleto}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\p{L} ]*")), e));
        // textEdited is raised by the user's typing and not by setText, so writing the upper-case
        // text back does not call this handler again.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper()) e->setText(t.toUpper());
        });
    }
    CBOrdem = new QComboBox(filtro);
    CBOrdem->setObjectName(QStringLiteral("CBOrdem"));
    CBOrdem->addItems({QStringLiteral("D.Vencimento"), QStringLiteral("Parceiro"), QStringLiteral("Valor"), QStringLiteral("N.Fiscal"),
                       QStringLiteral("Doc/Cheque")});
    CBCresc = new QCheckBox(QStringLiteral("Crescente"), filtro);
    CBCresc->setObjectName(QStringLiteral("CBCresc"));
    CBCresc->setChecked(true);
    // Today is taken from the database rather than from the workstation's clock, and both ends of
    // the date range start on it.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    int lf = 0;
    // Places a caption at col and its widget at col + 1 of the current row lf, which is captured
    // by reference and advanced between rows. An empty caption leaves col free for the previous
    // widget: "Tipo de Cobrança" with 6 puts the edit in column 7, and bbTC with 7 lands in column
    // 8.
    const auto celula = [&](const QString &rotulo, QWidget *w, int col, int span = 1) {
        if (!rotulo.isEmpty()) gf->addWidget(new QLabel(rotulo, filtro), lf, col);
        gf->addWidget(w, lf, col + 1, 1, span);
    };
    celula(QStringLiteral("Data"), ComboData, 0);
    celula(QString(), DTPVenc1, 2);
    celula(QString(), DTPVenc2, 3);
    celula(QString(), CheckQData, 4);
    celula(QStringLiteral("Tipo de Cobrança"), EditTCCod, 6);
    celula(QString(), bbTC, 7);
    celula(QString(), EditTCDes, 8, 2);
    ++lf;
    celula(QStringLiteral("Valor"), EditValorAb, 0);
    celula(QStringLiteral("N.Fiscal"), EditNF, 2);
    celula(QStringLiteral("Doc/Cheque"), EditDoc, 4);
    celula(QStringLiteral("N.Número"), Editnn, 6);
    ++lf;
    celula(QStringLiteral("Parceiro"), EditDev, 0);
    celula(QString(), bbDev, 1);
    celula(QString(), EditDevDes, 2, 3);
    // the trade name ends before the cash box's caption
    celula(QString(), EditDevFan, 5);
    celula(QStringLiteral("Caixa"), EditCxCod, 7);
    celula(QString(), bbCx, 8);
    celula(QString(), EditCxDes, 9);
    ++lf;
    celula(QStringLiteral("Obs."), EditObs, 0, 2);
    celula(QStringLiteral("Obs. Boleto"), EditObsBoleto, 3, 2);
    celula(QStringLiteral("Ordenar por"), CBOrdem, 6);
    celula(QString(), CBCresc, 8);
    layout->addWidget(filtro);

    layout->addWidget(new QLabel(QStringLiteral("Documentos a Renegociar"), corpo()));
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    layout->addWidget(DBGrid1, 1);
    StatusSelect = new QLabel(corpo());
    StatusSelect->setObjectName(QStringLiteral("StatusSelect"));
    layout->addWidget(StatusSelect);

    auto *novosTitulo = new QHBoxLayout;
    novosTitulo->addWidget(new QLabel(QStringLiteral("Documentos Gerados"), corpo()));
    novosTitulo->addStretch();
    tbNovoDoc = BotaoRenDoc(QStringLiteral("tbNovoDoc"), QStringLiteral("&Novo Documento"), corpo());
    tbExcluirDoc = BotaoRenDoc(QStringLiteral("tbExcluirDoc"), QStringLiteral("E&xcluir Documento"), corpo());
    novosTitulo->addWidget(tbNovoDoc);
    novosTitulo->addWidget(tbExcluirDoc);
    layout->addLayout(novosTitulo);
    DBGrid2 = new QTableWidget(0, NumColunas, corpo());
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Dt. Vencimento"), QStringLiteral("Cobrança"), QStringLiteral("Valor"),
                                        QStringLiteral("Desconto"), QStringLiteral("Juros"), QStringLiteral("Lanc. Crédito"),
                                        QStringLiteral("Bai. Crédito"), QStringLiteral("Documento"), QStringLiteral("Conta"),
                                        QStringLiteral("Centro de Custo"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                                        QStringLiteral("Conta Corrente"), QStringLiteral("N.Número"), QStringLiteral("Obs."),
                                        QStringLiteral("Obs. Boleto"), QStringLiteral("Dt.Compet"), QStringLiteral("Dt.Emissão"),
                                        QStringLiteral("Remessa"), QStringLiteral("Carteira"), QStringLiteral("Parcela"),
                                        QStringLiteral("N.Fiscal"), QStringLiteral("Cobrança"), QStringLiteral("Banco")});
    DBGrid2->verticalHeader()->hide();
    // credit amounts are posted on the receivable side only
    DBGrid2->setColumnHidden(ColLancCred, !receber);
    // Hidden columns still exist and NovoDocumento still fills them; Novos reads the two credit
    // cells only on the receivable side.
    DBGrid2->setColumnHidden(ColBaiCred, !receber);
    if (vale)
        OrganizarColunasVale(DBGrid2);
    else
        for (int c : {int(ColNF), int(ColCobDes), int(ColBancoDes)}) DBGrid2->setColumnHidden(c, true);
    layout->addWidget(DBGrid2, 1);
    StatusLanc = new QLabel(corpo());
    StatusLanc->setObjectName(QStringLiteral("StatusLanc"));
    layout->addWidget(StatusLanc);
    StatusBar4 = new QLabel(corpo());
    StatusBar4->setObjectName(QStringLiteral("StatusBar4"));
    layout->addWidget(StatusBar4);

    m_fonte = new TFonteDados(&QueryDoc, this);
    m_fonte->definirAutoEdicao(false);
    // This first opening uses the SQL without a filter and fixed parameters, and gives the grid an
    // open dataset to be bound to. Selecionar later replaces both the SQL and the parameters with
    // those built from the filter.
    QueryDoc.definirSQL(TRenegociacao(lado).SQLDocumentosAbertos());
    QueryDoc.definirParametros(QVariantList{EmpresaAtual, -1, -1});
    QueryDoc.abrir();
    VincularGrade(DBGrid1, m_fonte, vale ? ColunasVales() :
                  QList<TColunaGrade>{{QStringLiteral("check"), QStringLiteral(" ")},
                   {QStringLiteral("doccod"), QStringLiteral("Código")},
                   {QStringLiteral("docsta"), QStringLiteral("Status")},
                   {QStringLiteral("docnum"), QStringLiteral("Documento")},
                   {QStringLiteral("doc_notafiscal"), QStringLiteral("Nota Fiscal")},
                   {QStringLiteral("docdvenc"), QStringLiteral("Dt. Venc")},
                   {QStringLiteral("docv"), QStringLiteral("Valor")},
                   {QStringLiteral("docdesc"), QStringLiteral("Desconto")},
                   {QStringLiteral("docjuros"), QStringLiteral("Juros")},
                   {QStringLiteral("tcdes"), QStringLiteral("Cobrança")},
                   {QStringLiteral("pardes"), QStringLiteral("Parceiro")},
                   {QStringLiteral("conta_descricao"), QStringLiteral("Conta")}});

    // a renegotiation alters the open documents it replaces: the new documents typed for it and
    // its save need the right to alter
    for (QPushButton *b : {tbNovoDoc, tbExcluirDoc, tbGravar}) protegerAcao(b, TDireito::Alterar);
    connect(tbSelecionar, &QPushButton::clicked, this, &TFormRenDoc::Selecionar);
    // the new documents are typed in the grid; only the save writes
    declararSemGravacao(tbNovoDoc);
    declararSemGravacao(tbExcluirDoc);
    connect(tbNovoDoc, &QPushButton::clicked, this, &TFormRenDoc::NovoDocumento);
    connect(tbExcluirDoc, &QPushButton::clicked, this, [this] {
        // The right is tested again inside the action, as NovoDocumento and Gravar also do, so the
        // check does not depend on the button's state alone.
        if (!exigirDireito(TDireito::Alterar)) return;
        if (DBGrid2->currentRow() >= 0) DBGrid2->removeRow(DBGrid2->currentRow());
        // Removing a row raises no itemChanged, so the totals have to be refreshed by hand.
        AtualizarTotais();
    });
    connect(tbGravar, &QPushButton::clicked, this, &TFormRenDoc::Gravar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // the vales are marked only from their check column
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        // On the other sides a double click on any column toggles the mark; the space handler
        // below follows the same rule.
        if (m_lado != TLadoRenegociacao::Vale || i.column() == 0) MarcarLinha();
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRenDoc::ClicarTituloAntigos);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    new TEspacoMarcaRen(DBGrid1, [this] {
        if (m_lado != TLadoRenegociacao::Vale || DBGrid1->currentIndex().column() == 0) MarcarLinha();
    });
    // the vales' new documents: Enter moves to the next visible editable column, past the last
    // to the next row
    if (vale)
        InstalarRotinaTecla(DBGrid2, [this](QChar &tecla) {
            // With no new document there is no cell to move to, so Enter is left as it came.
            // Otherwise the key is cleared and the movement is done here.
            if (tecla != QChar(Tecla::Enter) || DBGrid2->rowCount() == 0) return;
            tecla = QChar();
            AvancarColunaNovos();
        });
    // Insert on the old documents adds a new one
    new TTeclaInserirRen(DBGrid1, [this] {
        // AtualizarTotais enables tbGravar only while the old list is open and has rows, so the
        // button's state serves here as the test for having something to renegotiate.
        if (!tbGravar->isEnabled()) return;
        NovoDocumento();
        DBGrid2->setFocus();
    });
    connect(ToolButton4, &QPushButton::clicked, this, &TFormRenDoc::Baixar);
    declararSemGravacao(ToolButton4);
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod = :0"),
                         QStringLiteral("select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdes like :0 order by tcdes"), {EditTCDes});
    VincularLookupCodigo(EditDev, bbDev, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\" from par where pardes like :0"
                                        " order by pardes"),
                         {EditDevDes, EditDevFan});
    // leaving the party with a code other than the one listed selects at once
    connect(EditDev, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again on losing the focus. Comparing with the code
        // recorded by Selecionar keeps the second one from selecting again, which would empty the
        // new documents already typed.
        if (EditDev->text().trimmed() != m_parceiroSelecionado) Selecionar();
    });
    VincularLookupCodigo(EditCxCod, bbCx, QStringLiteral("select cxdes from cx where cxcod = :0"),
                         QStringLiteral("select cxcod as \"Código\", cxdes as \"Descrição\" from cx where cxdes like :0 order by cxdes"), {EditCxDes});
    // Slots run in the order they were connected: the totals are computed first, with the text
    // just typed, and only then is the code described and the value checked. A check that restores
    // the old text must therefore refresh the totals itself, as voltar does in AoAlterarCelula.
    connect(DBGrid2, &QTableWidget::itemChanged, this, &TFormRenDoc::AtualizarTotais);
    connect(DBGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The item is used again on the next line, which holds because DescreverCodigo changes a
        // code's cell in place and replaces only the item of its name column.
        DescreverCodigo(item->row(), item->column());
        AoAlterarCelula(item->row(), item->column());
    });
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna) {
        // Keeps the text the cell had on entry, before any editing. It is what AoAlterarCelula
        // puts back when a date is refused; with no current row or no item it is empty.
        m_textoCelula = linha >= 0 && DBGrid2->item(linha, coluna) ? DBGrid2->item(linha, coluna)->text() : QString();
    });
    // the vales: while the new documents have the focus only the marked vales are listed
    if (vale)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *agora) {
            // The editor opened inside a cell is a descendant of the grid, so editing keeps the
            // filter on. When the application loses the focus agora is null and the full list
            // returns.
            MostrarSoMarcados(agora && (agora == DBGrid2 || DBGrid2->isAncestorOf(agora)));
        });
    // Read once when the window opens. On the payable and vales sides it stays false, which has no
    // effect there because the term limit is tested for receivables only.
    m_podeAlemPrazo = lado == TLadoRenegociacao::Receber && ModeloPrivAcaoUsuario::PermitirRenegociarContasReceberAcimaPrazoMaximoCliente();
    new TEspacoCodigoRen(DBGrid2, [this](int linha, int coluna) { return PesquisarCodigoColuna(linha, coluna); });
    resize(1100, 640);
    AtualizarTotais();
}

// Gives the description and list queries of a code column, or nullopt for a column that holds no
// code. Both DescreverCodigo and PesquisarCodigoColuna start from it, so adding a case here is
// what makes a column searchable and described.
std::optional<TLookupFinanceiro> TFormRenDoc::LookupColuna(int coluna)
{
    switch (coluna) {
    case ColCob: return LookupFinanTipoCobranca();
    case ColConta: return LookupFinanConta();
    case ColCC: return LookupFinanCentroCustoTitulos(NivelMaximoCentroCusto);
    case ColBanco:
        return TLookupFinanceiro{QStringLiteral("select bandes from ban where bancod = :0"),
                                 QStringLiteral("select bancod as \"Código\", bandes as \"Descrição\" from ban where bandes like :0 order by bancod")};
    case ColCarteira: return LookupFinanCarteira();
    default: return std::nullopt;
    }
}

// Writes the name of the code in the cell, as a tooltip and, for charge type and bank, also in the
// neighbouring name column. It returns true only when the code was found directly; an empty code
// clears the name and returns false.
bool TFormRenDoc::DescreverCodigo(int linha, int coluna)
{
    const auto lookup = LookupColuna(coluna);
    QTableWidgetItem *item = DBGrid2->item(linha, coluna);
    if (!lookup || !item) return false;
    const QString codigo = item->text().trimmed();
    // Setting the tooltip or the name cell would raise itemChanged and bring the control back here
    // for the same cell.
    const QSignalBlocker bloqueio(DBGrid2);
    // the charge type's and the bank's names have a cell of their own
    const int colunaNome = coluna == ColCob ? int(ColCobDes) : coluna == ColBanco ? int(ColBancoDes) : -1;
    const auto nomear = [&](const QString &nome) {
        item->setToolTip(nome);
        if (colunaNome >= 0) DefinirCelulaRen(DBGrid2, linha, colunaNome, nome);
    };
    if (codigo.isEmpty()) {
        nomear(QString());
        return false;
    }
    const DetalheBusca::Descricao d = DetalheBusca::Descrever(lookup->sqlDescricao, codigo);
    if (d.encontrado) {
        nomear(d.textos.value(0));
        return true;
    }
    // a code typed that does not exist (or is not offered) opens the list; no choice empties the cell
    if (!m_propondo && !PesquisarCodigoColuna(linha, coluna)) {
        // Reached when the typed code is unknown and the list was left without a choice, so a
        // typed code with no description does not stay in the cell. While m_propondo is set this
        // is skipped: a code copied from an old document keeps its text even if no name is found.
        item->setText(QString());
        nomear(QString());
    }
    return false;
}

// Opens the list of the column's codes and writes the choice in the cell. It returns true only
// when a code was chosen; a column without a list, a grid that takes no editing, or a search left
// empty gives false and leaves the cell as it was.
bool TFormRenDoc::PesquisarCodigoColuna(int linha, int coluna)
{
    const auto lookup = LookupColuna(coluna);
    if (!lookup || linha < 0 || DBGrid2->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    // The search routine writes its result into line edits, so two local ones without a parent
    // receive it and are destroyed on return.
    QLineEdit codigo, descricao;
    if (!PesquisarCodigoSemFonte({&codigo}, {&descricao}, lookup->sqlLista, false) || codigo.text().trimmed().isEmpty()) return false;
    // The choice already brings its own name, so the signals are blocked to avoid looking the same
    // code up again through itemChanged.
    const QSignalBlocker bloqueio(DBGrid2);
    QTableWidgetItem *item = DBGrid2->item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        DBGrid2->setItem(linha, coluna, item);
    }
    item->setText(codigo.text().trimmed());
    item->setToolTip(descricao.text());
    // Only these two columns have a visible name cell; for the others the tooltip set above is the
    // whole description.
    if (coluna == ColCob || coluna == ColBanco) DefinirCelulaRen(DBGrid2, linha, coluna == ColCob ? ColCobDes : ColBancoDes, descricao.text());
    return true;
}

void TFormRenDoc::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // Runs after the base class has shown the form and fills the cash box and its name, which
    // Gravar later validates and passes on.
    PreencherCaixaFuncionario(EditCxCod, EditCxDes);
}

// Asks about typed documents before the window goes. Yes saves, No discards, and any other answer
// keeps the window open.
void TFormRenDoc::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // new documents typed and not saved
    if (DBGrid2->rowCount() > 0) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrYes) {
            Gravar();
            // Gravar returns no result, and it handles its own errors and refusals. A successful
            // save ends in Selecionar, which empties this grid, so rows still present mean the
            // save was refused, cancelled or failed, and the window must stay open to keep them.
            if (DBGrid2->rowCount() > 0) {
                acao = TAcaoFechar::caNone;
                return;
            }
        } else if (r != mrNo) {
            acao = TAcaoFechar::caNone;
            return;
        }
        DBGrid2->setRowCount(0);   // No drops them
    }
    TFormBase::FormClose(sender, acao);
}

// Turns the filter fields into the structure used to build the SQL. Party and charge type become 0
// when the text is empty or is not a number.
TFiltroRenegociacao TFormRenDoc::Filtro() const
{
    TFiltroRenegociacao f;
    f.tipoData = ComboData->currentIndex();
    f.qualquerData = CheckQData->isChecked();
    f.de = DTPVenc1->date();
    f.ate = DTPVenc2->date();
    f.parceiro = EditDev->text().trimmed().toInt();
    f.cobranca = EditTCCod->text().trimmed().toInt();
    f.documento = EditDoc->text().trimmed();
    f.notaFiscal = EditNF->text().trimmed();
    f.nossoNumero = Editnn->text().trimmed();
    f.obs = EditObs->text().trimmed();
    f.obsBoleto = EditObsBoleto->text().trimmed();
    // Tells an empty value field from a typed zero: an empty field gives comValor false, while
    // "0,00" gives true with the value zero.
    f.comValor = !EditValorAb->text().trimmed().isEmpty();
    f.valor = TextoParaValor(EditValorAb->text());
    f.valorTexto = EditValorAb->text();
    f.ordem = CBOrdem->currentIndex();
    f.crescente = CBCresc->isChecked();
    return f;
}

// Lists the old documents again from the filter and starts the renegotiation afresh: the new
// documents typed so far are dropped without a question, the all-marked state is reset, and the
// party code is recorded so that leaving the party field does not select twice.
void TFormRenDoc::Selecionar()
{
    // Must come before the dataset is closed, because MostrarSoMarcados does nothing on a closed
    // dataset and the filter on marked rows would otherwise remain for the new list.
    MostrarSoMarcados(false);
    QueryDoc.fechar();
    QVariantList valores;
    // This call also fills valores to match the SQL it returns, so the parameters can be set only
    // after it.
    QueryDoc.definirSQL(TRenegociacao(m_lado).SQLDocumentosAbertos(Filtro(), valores));
    QueryDoc.definirParametros(valores);
    QueryDoc.abrir();
    m_parceiroSelecionado = EditDev->text().trimmed();
    m_todosMarcados = false;
    if (auto *modelo = DBGrid1->model()) modelo->setHeaderData(0, Qt::Horizontal, QStringLiteral(" "));
    DBGrid2->setRowCount(0);
    // setRowCount raises no itemChanged, so the status lines and the state of tbGravar are
    // refreshed explicitly.
    AtualizarTotais();
    DBGrid1->setFocus();
}

// Moves to the next cell in screen order, not in logical order, because the vales' columns were
// rearranged. With no current cell the search starts at the first column of row 0.
void TFormRenDoc::AvancarColunaNovos()
{
    QHeaderView *cabecalho = DBGrid2->horizontalHeader();
    int linha = std::max(DBGrid2->currentRow(), 0);
    int visual = DBGrid2->currentColumn() >= 0 ? cabecalho->visualIndex(DBGrid2->currentColumn()) : -1;
    // The bound lets each column be tried once and ends the loop when no cell qualifies. From
    // Cod.Cob at position 1 the charge name at 2 is read-only, so the cursor goes to Valor at 3.
    // From Centro de Custo at 19 the hidden columns are passed, the position wraps to 0 and the
    // row advances; on the last row it returns to that row's start.
    for (int passos = 0; passos <= cabecalho->count(); ++passos) {
        if (++visual >= cabecalho->count()) {
            visual = 0;
            if (linha + 1 < DBGrid2->rowCount()) ++linha;
        }
        const int coluna = cabecalho->logicalIndex(visual);
        const QTableWidgetItem *item = DBGrid2->item(linha, coluna);
        // A cell without an item counts as editable, since the table creates the item when
        // something is typed.
        if (DBGrid2->isColumnHidden(coluna) || (item && !(item->flags() & Qt::ItemIsEditable))) continue;
        DBGrid2->setCurrentCell(linha, coluna);
        return;
    }
}

void TFormRenDoc::MostrarSoMarcados(bool so)
{
    // Leaves a closed dataset and a record being edited alone, and returns early when the filter
    // is already in the wanted state, which matters because this runs on focus changes throughout
    // the application.
    if (!QueryDoc.ativo() || QueryDoc.editando() || so == QueryDoc.filtrado()) return;
    // The condition is set only when the filter is turned on; turning it off just deactivates it
    // and brings the unmarked rows back with their state intact.
    if (so) QueryDoc.definirFiltro([](TDataSet &ds) { return ds.campo(QStringLiteral("check")).texto() == QLatin1String("X"); });
    QueryDoc.definirFiltrado(so);
}

// The title of column 0 marks or clears all the rows; any other title asks for a value and
// searches that column.
void TFormRenDoc::ClicarTituloAntigos(int coluna)
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return;
    if (coluna != 0) {
        BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
        return;
    }
    MarcarTodas();
}

void TFormRenDoc::MarcarTodas()
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return;
    // The flag gives all the rows one state instead of inverting each. With 2 of 5 rows marked by
    // hand and the flag false, the first click marks all 5 and the next clears all 5. Marks made
    // one at a time do not change the flag.
    m_todosMarcados = !m_todosMarcados;
    const int atual = QueryDoc.posicao();
    for (QueryDoc.primeiro(); !QueryDoc.eof(); QueryDoc.proximo()) {
        QueryDoc.editar();
        QueryDoc.campo(QStringLiteral("check")).definirTexto(m_todosMarcados ? QStringLiteral("X") : QString());
        QueryDoc.gravar();
    }
    // The loop above leaves the cursor at the end, so the user's row is restored before the
    // totals, which read the party of the current record.
    QueryDoc.irParaPosicao(atual);
    if (auto *modelo = DBGrid1->model()) modelo->setHeaderData(0, Qt::Horizontal, m_todosMarcados ? QStringLiteral("X") : QStringLiteral(" "));
    AtualizarTotais();
}

// Takes the current row, not the marked ones, and opens the settlement routine with its party,
// number and date filled in. Only the payable side has its own texts and routine; otherwise those
// of the receivables are used.
void TFormRenDoc::Baixar()
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) {
        if (m_lado == TLadoRenegociacao::Pagar) MostrarMensagem(QStringLiteral("Selecione um documento para ser baixado."), tmInformacao);
        return;
    }
    const int documento = QueryDoc.campo(QStringLiteral("doccod")).valor().toInt();
    // The text stops at "docsta in" so that the same query can be completed with different status
    // lists: first those that may be settled, then the settled one. A document in neither list
    // ends the method with no message.
    const QString sql = QStringLiteral("select cdecprpgcprcod from cde join doc on cdedoccod = :0 and cdecprpgcprempparcod = :1 and doccod = cdedoccod"
                                       " and docempparcod = cdecprpgcprempparcod and docsta in ");
    const QVariantList chave{documento, EmpresaAtual};
    const bool pagar = m_lado == TLadoRenegociacao::Pagar;
    if (ExisteRegistro(sql + QStringLiteral("('LA','AN')"), chave)) {
        if (MostrarMensagem(pagar ? QStringLiteral("Deseja abrir a rotina Baixa de Contas a Pagar para realizar a operação?")
                                  : QStringLiteral("Deseja abrir a rotina Baixa de Contas a Receber para realizar a operação?"),
                            tmConfirmacao) != mrYes)
            return;
        try {
            // The preset is sent only after the routine has opened; if it did not open, nothing
            // more is done.
            if (!AbrirRotinaPorChave(pagar ? QStringLiteral("formbaipag") : QStringLiteral("formbairec"))) return;
            TPredefinicaoBaixa p;
            p.lado = pagar ? QStringLiteral("PAGAR") : QStringLiteral("RECEBER");
            p.parceiro = QueryDoc.campo(QStringLiteral("docdevparcod")).valor().toInt();
            p.documento = QueryDoc.campo(QStringLiteral("docnum")).texto().trimmed();
            // Both ends of the date range are the document's own docdlan, which narrows the
            // settlement list to that day.
            p.de = p.ate = QueryDoc.campo(QStringLiteral("docdlan")).valor().toDate();
            AbrirBaixaTitulos(p);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    } else if (ExisteRegistro(sql + QStringLiteral("('BA')"), chave)) {
        MostrarMensagem(QStringLiteral("Documento já baixado!"), tmAdvertencia);
    }
}

void TFormRenDoc::MarcarLinha()
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return;
    QueryDoc.editar();
    TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    // The field holds "X" or an empty text, and the same test is used by Marcados, AntigosMarcados
    // and DocumentoPadrao, so another mark character would have to change in all of them.
    marca.definirTexto(marca.texto().trimmed() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    QueryDoc.gravar();
    AtualizarTotais();
}

QList<int> TFormRenDoc::Marcados() const
{
    QList<int> codigos;
    if (!QueryDoc.ativo()) return codigos;
    const TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    const TCampo &codigo = QueryDoc.campo(QStringLiteral("doccod"));
    // Reads the rows by position without moving the cursor, so the method can be const and the
    // user's current row stays where it is.
    for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i)
        if (QueryDoc.valorNaPosicao(i, marca).toString().trimmed() == QLatin1String("X")) codigos << QueryDoc.valorNaPosicao(i, codigo).toInt();
    return codigos;
}

// Chooses the document whose data fills a new row: the current one if it is marked, otherwise the
// first marked one, and 0 when none is marked.
int TFormRenDoc::DocumentoPadrao() const
{
    if (!QueryDoc.ativo() || QueryDoc.vazio()) return 0;
    if (QueryDoc.campo(QStringLiteral("check")).texto().trimmed() == QLatin1String("X")) return QueryDoc.campo(QStringLiteral("doccod")).valor().toInt();
    const QList<int> marcados = Marcados();
    return marcados.isEmpty() ? 0 : marcados.first();
}

// Collects code, value, discount and interest of each marked row, in list order. It returns an
// empty list on a closed dataset, which lets AtualizarTotais run at any time.
QList<TDocumentoAntigoRen> TFormRenDoc::AntigosMarcados() const
{
    QList<TDocumentoAntigoRen> antigos;
    if (!QueryDoc.ativo()) return antigos;
    const TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
    for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i) {
        if (QueryDoc.valorNaPosicao(i, marca).toString().trimmed() != QLatin1String("X")) continue;
        auto decimal = [&](const char *nome) { return ValorDecimal(QueryDoc.valorNaPosicao(i, QueryDoc.campo(QLatin1String(nome)))); };
        antigos << TDocumentoAntigoRen{QueryDoc.valorNaPosicao(i, QueryDoc.campo(QStringLiteral("doccod"))).toInt(), decimal("docv"),
                                       decimal("docdesc"), decimal("docjuros")};
    }
    return antigos;
}

// Converts each row of the new grid into a typed record. The grid's text is the only store of
// these documents, so the totals, the proposal, the credit check and the save all read them
// through here. Codes left empty become 0, and no validation takes place at this point.
QList<TDocumentoNovoRen> TFormRenDoc::Novos() const
{
    QList<TDocumentoNovoRen> novos;
    for (int l = 0; l < DBGrid2->rowCount(); ++l) {
        TDocumentoNovoRen n;
        n.vencimento = LerDataDocumentoRen(TextoCelulaRen(DBGrid2, l, ColVenc));
        n.cobranca = TextoCelulaRen(DBGrid2, l, ColCob).toInt();
        n.valor = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColValor));
        n.desconto = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColDesc));
        n.juros = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColJuros));
        // On the other sides these cells hold the "0,00" put there by NovoDocumento and the record
        // keeps its default amounts.
        if (m_lado == TLadoRenegociacao::Receber) {
            n.lancamentoCredito = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColLancCred));
            n.baixaCredito = TextoParaValor(TextoCelulaRen(DBGrid2, l, ColBaiCred));
        }
        n.numero = TextoCelulaRen(DBGrid2, l, ColDoc);
        n.conta = TextoCelulaRen(DBGrid2, l, ColConta).toInt();
        n.centroCusto = TextoCelulaRen(DBGrid2, l, ColCC).toInt();
        n.banco = TextoCelulaRen(DBGrid2, l, ColBanco).toInt();
        n.agencia = TextoCelulaRen(DBGrid2, l, ColAgencia);
        n.contaCorrente = TextoCelulaRen(DBGrid2, l, ColContaCorrente);
        n.nossoNumero = TextoCelulaRen(DBGrid2, l, ColNossoNumero);
        n.obs = TextoCelulaRen(DBGrid2, l, ColObs);
        n.obsBoleto = TextoCelulaRen(DBGrid2, l, ColObsBol);
        n.competencia = LerDataDocumentoRen(TextoCelulaRen(DBGrid2, l, ColCompetencia));
        n.emissao = LerDataDocumentoRen(TextoCelulaRen(DBGrid2, l, ColEmissao));
        n.arquivoRemessa = TextoCelulaRen(DBGrid2, l, ColRemessa);
        n.carteira = TextoCelulaRen(DBGrid2, l, ColCarteira).toInt();
        n.parcela = TextoCelulaRen(DBGrid2, l, ColParcela);
        if (m_lado == TLadoRenegociacao::Vale) n.notaFiscal = TextoCelulaRen(DBGrid2, l, ColNF);
        // A missing or unreadable issue date is taken from the current row of the old list. With
        // that list closed or empty the date stays invalid.
        if (!n.emissao.isValid()) {
            const QVariant emissao = QueryDoc.ativo() && !QueryDoc.vazio() ? QueryDoc.campo(QStringLiteral("docdemi")).valor() : QVariant();
            n.emissao = emissao.toDate();
        }
        novos << n;
    }
    return novos;
}

// Adds a row with proposed values. The amounts come from PropostaDocumentoNovo, which weighs the
// marked documents against the new ones already present; the remaining data is copied from one
// marked document. Without a marked document there is nothing to start from, so the method
// explains this and stops.
void TFormRenDoc::NovoDocumento()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    const auto antigos = AntigosMarcados();
    if (antigos.isEmpty()) {
        MostrarMensagem(QStringLiteral("Indique o Parceiro padrão para a renegociação posicionando o cursor no registro desejado no Grid "
                                       "Documentos a Renegociar."),
                        tmInformacao);
        return;
    }
    // Novos is read before the row is inserted, so the proposal does not count the still empty
    // row.
    const TDocumentoNovoRen proposta = PropostaDocumentoNovo(m_lado, antigos, Novos());
    // the defaults come from a marked document, never from an unmarked row the cursor rests on
    QString aviso;
    const TDocumentoNovoRen copia = CopiaDocumentoAntigo(TConexaoServico(), EmpresaAtual, DocumentoPadrao(), &aviso);
    if (!aviso.isEmpty()) MostrarMensagem(aviso, tmAdvertencia);
    QString parcela;
    if (m_lado == TLadoRenegociacao::Pagar) {
        QStringList parcelas;
        const TCampo &marca = QueryDoc.campo(QStringLiteral("check"));
        const TCampo &docparc = QueryDoc.campo(QStringLiteral("docparc"));
        // For payables the instalment text is built from those of the marked documents, leaving
        // out the empty ones. The other sides simply number the rows, so with two documents in the
        // grid the next one gets "3".
        for (int i = 0; i < QueryDoc.quantidadeRegistros(); ++i)
            if (QueryDoc.valorNaPosicao(i, marca).toString().trimmed() == QLatin1String("X") &&
                !QueryDoc.valorNaPosicao(i, docparc).toString().trimmed().isEmpty())
                parcelas << QueryDoc.valorNaPosicao(i, docparc).toString().trimmed();
        parcela = ParcelaRenegociacaoPagar(parcelas);
    } else {
        parcela = QString::number(DBGrid2->rowCount() + 1);
    }
    const auto data = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    // A code of 0 means none and is shown as an empty cell, not as "0", which the lookup would try
    // to describe.
    const auto codigo = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    // Stays in force to the end of the method. Without it each cell set below would recompute the
    // totals and run the typed-input checks, and a copied due date in the past would already raise
    // the question about it.
    const QSignalBlocker bloqueio(DBGrid2);
    const int l = DBGrid2->rowCount();
    DBGrid2->insertRow(l);
    DefinirCelulaRen(DBGrid2, l, ColVenc, data(copia.vencimento));
    DefinirCelulaRen(DBGrid2, l, ColCob, codigo(copia.cobranca));
    DefinirCelulaRen(DBGrid2, l, ColValor, proposta.valor.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColDesc, proposta.desconto.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColJuros, proposta.juros.paraTextoBR(2, false));
    DefinirCelulaRen(DBGrid2, l, ColLancCred, QStringLiteral("0,00"));
    DefinirCelulaRen(DBGrid2, l, ColBaiCred, QStringLiteral("0,00"));
    DefinirCelulaRen(DBGrid2, l, ColDoc, copia.numero);
    DefinirCelulaRen(DBGrid2, l, ColConta, codigo(copia.conta));
    DefinirCelulaRen(DBGrid2, l, ColCC, codigo(copia.centroCusto));
    DefinirCelulaRen(DBGrid2, l, ColBanco, codigo(copia.banco));
    DefinirCelulaRen(DBGrid2, l, ColAgencia, copia.agencia);
    DefinirCelulaRen(DBGrid2, l, ColContaCorrente, copia.contaCorrente);
    DefinirCelulaRen(DBGrid2, l, ColNossoNumero, copia.nossoNumero);
    DefinirCelulaRen(DBGrid2, l, ColObs, QString());
    DefinirCelulaRen(DBGrid2, l, ColObsBol, QString());
    DefinirCelulaRen(DBGrid2, l, ColCompetencia, data(copia.competencia));
    DefinirCelulaRen(DBGrid2, l, ColEmissao, data(copia.emissao));
    DefinirCelulaRen(DBGrid2, l, ColRemessa, copia.arquivoRemessa);
    DefinirCelulaRen(DBGrid2, l, ColCarteira, codigo(copia.carteira));
    DefinirCelulaRen(DBGrid2, l, ColParcela, parcela);
    DefinirCelulaRen(DBGrid2, l, ColNF, copia.notaFiscal);
    DefinirCelulaRen(DBGrid2, l, ColCobDes, QString());
    DefinirCelulaRen(DBGrid2, l, ColBancoDes, QString());
    // the proposal's codes are only described: the old document's codes never open a list
    m_propondo = true;
    // DescreverCodigo places its own blocker, which on leaving restores the state it found, so the
    // signals remain blocked here. It also fills the two name cells left empty above.
    for (int coluna : {int(ColCob), int(ColConta), int(ColCC), int(ColBanco), int(ColCarteira)}) DescreverCodigo(l, coluna);
    m_propondo = false;
    // The blocked signals have triggered no refresh, so the new row enters the totals only through
    // this call.
    AtualizarTotais();
}

// Recomputes the three status lines from the two grids and sets the state of tbGravar. It changes
// no cell of the new documents, so it can be called from itemChanged without starting another
// round.
void TFormRenDoc::AtualizarTotais()
{
    const auto antigos = AntigosMarcados();
    const auto novos = Novos();
    const auto t = TotaisRenegociacao(m_lado, antigos, novos);
    Decimal descAntigo, jurosAntigo, descNovo, jurosNovo;
    for (const auto &a : antigos) {
        descAntigo += a.desconto;
        jurosAntigo += a.juros;
    }
    for (const auto &n : novos) {
        descNovo += n.desconto;
        jurosNovo += n.juros;
    }
    if (m_lado == TLadoRenegociacao::Vale) {
        // the vales' panels: counts and totals only
        StatusSelect->setText(QStringLiteral("Qt Documentos selecionados: %1   Valor Total Documentos selecionados: %2")
                                  .arg(antigos.size())
                                  .arg(DoisDigitosInteiros(t.brutoAntigo, 2)));
        StatusLanc->setText(QStringLiteral("Qt Documentos lançados: %1   Valor Total Documentos lançados: %2")
                                .arg(novos.size())
                                .arg(DoisDigitosInteiros(t.brutoNovo, 2)));
        // Differences are old minus new, so a negative number means more was entered than marked.
        // With 3 marked and 5 new documents the count is -2, shown as "-02".
        StatusBar4->setText(QStringLiteral("Diferença de Qtdes.: %1   Diferença dos Totais: %2")
                                .arg(DoisDigitosInteiros(Decimal(int(antigos.size() - novos.size())), 0))
                                .arg((t.brutoAntigo - t.brutoNovo).paraTextoBR(2)));
        // The button depends on the list having rows, not on marks or new documents; those are
        // examined by Validar when saving.
        tbGravar->setEnabled(QueryDoc.ativo() && !QueryDoc.vazio());
        return;
    }
    StatusSelect->setText(QStringLiteral("Qt Doc. selecionados: %1   Valor Tot. Doc selecionados: %2   Desconto Total: %3   Juros Total: %4")
                              .arg(antigos.size())
                              .arg(t.brutoAntigo.paraTextoBR(2), descAntigo.paraTextoBR(2), jurosAntigo.paraTextoBR(2)));
    // the credit the party still has for the new documents (receivable side)
    Decimal credito;
    if (m_lado == TLadoRenegociacao::Receber && QueryDoc.ativo() && !QueryDoc.vazio()) {
        credito = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(clicred, 0) from cli where cliparcod = :0"),
                                               QueryDoc.campo(QStringLiteral("docdevparcod")).valor().toInt()));
        // Each new document uses up credit through its baixaCredito: with 500,00 available and two
        // rows of 200,00 and 100,00, the line shows 200,00. The amount is only displayed here;
        // AoAlterarCelula is what refuses a negative one.
        for (const auto &n : novos) credito -= n.baixaCredito;
    }
    StatusLanc->setText(QStringLiteral("Qt Documentos lançados: %1   Valor Tot. Doc lançados: %2   Crédito: %3   Desconto Total: %4   Juros Total: %5")
                            .arg(novos.size())
                            .arg(t.brutoNovo.paraTextoBR(2), credito.paraTextoBR(2), descNovo.paraTextoBR(2), jurosNovo.paraTextoBR(2)));
    StatusBar4->setText(QStringLiteral("Diferença de Qtdes.: %1   Diferença dos Totais: %2   Dif. Desc: %3   Dif. Juros: %4")
                                .arg(antigos.size() - novos.size())
                                .arg((t.brutoAntigo - t.brutoNovo).paraTextoBR(2), (descAntigo - descNovo).paraTextoBR(2),
                                     (jurosAntigo - jurosNovo).paraTextoBR(2)));
    tbGravar->setEnabled(QueryDoc.ativo() && !QueryDoc.vazio());
}

// Checks, asks and saves, in that order. Any return or exception before the final Selecionar
// leaves both grids as they were, so the user can correct the rows and try again.
void TFormRenDoc::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    try {
        // The cash box is checked against the database's date before anything else, and a refusal
        // ends the save.
        if (!ValidarDataLancamentoCaixaEdit(EditCxCod, SelecionarValor(QStringLiteral("select current_date")).toDate())) return;
        const QList<int> marcados = Marcados();
        const QList<TDocumentoNovoRen> novos = Novos();
        TRenegociacao renegociacao(m_lado);
        // Its result is not tested here: a refusal arrives as an Excecao, whose text is shown at
        // the end of the method. It runs before the questions, so the user is not asked to confirm
        // something that cannot be saved.
        renegociacao.Validar(marcados, novos);
        const QString remessa = PerguntaRemessaRenegociacao(TConexaoServico(), EmpresaAtual, marcados);
        // An empty text means there is nothing to ask about the marked documents' remittance;
        // otherwise only a yes lets the save go on.
        if (!remessa.isEmpty() && MostrarMensagem(remessa, tmConfirmacao) != mrYes) return;
        if (MostrarMensagem(QStringLiteral("Número de documentos a renegociar: %1. Prosseguir renegociação?").arg(marcados.size()),
                            tmConfirmacao) != mrYes)
            return;
        renegociacao.Gravar(marcados, novos, EditCxCod->text().trimmed().toInt());
        // Besides refreshing the old list this empties the new documents, which is how FormClose
        // recognises a successful save.
        Selecionar();
        EditDev->setFocus();
        EditDev->selectAll();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
}

TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, int parceiro)
{
    // Shortcut for callers that know only the party: the other presets keep their defaults.
    TPredefinicaoRenegociacao p;
    p.parceiro = parceiro;
    return AbrirRenegociacaoDocumentos(lado, p);
}

TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, const TPredefinicaoRenegociacao &p)
{
    TFormRenDoc *janela = lado == TLadoRenegociacao::Receber ? static_cast<TFormRenDoc *>(AbrirFormulario<TFormRenDocCReceb>())
                                                             : static_cast<TFormRenDoc *>(AbrirFormulario<TFormRenDocCPag>());
    if (!janela) return janela;
    // the date kind stays "Dt. Lançamento"
    janela->ComboData->setCurrentIndex(0);
    janela->EditDev->setText(p.parceiro > 0 ? QString::number(p.parceiro) : QString());
    // The name is fetched here because setting the code by program raises no editingFinished. For
    // the same reason the party handler does not select, and the single Selecionar at the end runs
    // with all the presets in place.
    janela->EditDevDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), p.parceiro)));
    janela->EditNF->setText(p.notaFiscal);
    // A preset date limits the list to that one day; without a valid one the list covers any date.
    janela->CheckQData->setChecked(!p.data.isValid());
    if (p.data.isValid()) {
        janela->DTPVenc1->setDate(p.data);
        janela->DTPVenc2->setDate(p.data);
    }
    janela->Selecionar();
    return janela;
}

// Returns the client's credit less the baixaCredito of all the new documents. The cell just typed
// is included, because the grid already holds its text when itemChanged is raised. Outside the
// receivable side, or without old documents, it is zero, so it cannot be negative there.
Decimal TFormRenDoc::CreditoDisponivelCliente() const
{
    if (m_lado != TLadoRenegociacao::Receber || !QueryDoc.ativo() || QueryDoc.vazio()) return {};
    Decimal credito = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(clicred, 0) from cli where cliparcod = :0"),
                                                   QueryDoc.campo(QStringLiteral("docdevparcod")).valor().toInt()));
    for (const auto &n : Novos()) credito -= n.baixaCredito;
    return credito;
}

// Checks a cell after the user changed it and either normalises its text, restores the former one
// or fills related cells. It is skipped while a proposal is being described, since the values
// copied from an old document are not typed input.
void TFormRenDoc::AoAlterarCelula(int linha, int coluna)
{
    if (m_propondo || linha < 0) return;
    QTableWidgetItem *item = DBGrid2->item(linha, coluna);
    if (!item) return;
    const QString texto = item->text().trimmed();
    const auto voltar = [&](const QString &anterior) {
        // Without the blocker the restored text would be checked again as if typed, and could
        // raise the same message once more.
        const QSignalBlocker bloqueio(DBGrid2);
        item->setText(anterior);
        DBGrid2->setCurrentCell(linha, coluna);
        // the grid moves on after the cell's edit is committed: back to the cell after that
        QTimer::singleShot(0, DBGrid2, [grade = DBGrid2, linha, coluna] {
            // The row may have been removed before the timer fires, so its number is tested again.
            // Using the grid as the timer's context cancels the call if the grid is destroyed
            // first.
            if (linha < grade->rowCount()) grade->setCurrentCell(linha, coluna);
        });
        // The totals were last computed with the refused text, because that slot runs before this
        // check.
        AtualizarTotais();
    };
    if (coluna == ColVenc || coluna == ColCompetencia || coluna == ColEmissao) {
        // the date cells take dd/mm/yyyy or its digits; a date that does not exist is refused
        // and the cell gets its text back
        if (texto.isEmpty()) return;
        const QDate data = LerDataDocumentoRen(texto);
        if (!data.isValid()) {
            MostrarMensagem(QStringLiteral("A data está incorreta."), tmAdvertencia);
            // The former text is restored only if it is itself a readable date; otherwise the cell
            // is emptied, so an unreadable text is not put back.
            voltar(LerDataDocumentoRen(m_textoCelula).isValid() ? m_textoCelula : QString());
            return;
        }
        // Writes the date in one form, so that digits typed as 05032024 are shown as 05/03/2024.
        // The signals are blocked because this is the same date and needs no second check.
        if (texto != data.toString(QStringLiteral("dd/MM/yyyy"))) {
            const QSignalBlocker bloqueio(DBGrid2);
            item->setText(data.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    if (coluna == ColVenc) {
        // Read again from the item, because the step above may have rewritten it; the messages
        // below then show the normalised date.
        const QString texto = item->text();
        const QDate vencimento = LerDataDocumentoRen(texto);
        // The first day of 1900 is accepted and 31/12/1899 is refused.
        if (vencimento < QDate(1900, 1, 1)) {
            MostrarMensagem(QStringLiteral("Data de Vencimento não pode ser INFERIOR ao ano de 1900.\r\nData Informada:") + texto + QStringLiteral("\r\n"),
                            tmAdvertencia);
            voltar(m_textoCelula);
            return;
        }
        // The client's maximum term applies to receivables only, and only to users without the
        // privilege read when the window opened. The party comes from the old list, so that list
        // must have a current record.
        if (m_lado == TLadoRenegociacao::Receber && !m_podeAlemPrazo && QueryDoc.ativo() && !QueryDoc.vazio()) {
            QDate emissao = LerDataDocumentoRen(TextoCelulaRen(DBGrid2, linha, ColEmissao));
            // The term counts from the new document's own issue date; if that cell has none, the
            // issue date of the current old document is used.
            if (!emissao.isValid()) emissao = QueryDoc.campo(QStringLiteral("docdemi")).valor().toDate();
            const int prazo = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(clipz, 0) from cli where cliparcod = :0"),
                                                           QueryDoc.campo(QStringLiteral("docdevparcod")).valor().toInt()));
            const QString recusa = VerificarPrazoMaximoCliente(emissao, vencimento, prazo);
            // An empty text means the term is accepted; otherwise the text is the message to show.
            if (!recusa.isEmpty()) {
                MostrarMensagem(recusa, tmAdvertencia);
                voltar(m_textoCelula);
                return;
            }
        }
        // A past due date is allowed after a confirmation, so this question comes last, once the
        // refusals that cannot be overridden have passed.
        const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
        if (vencimento < hoje &&
            // the vales' question names the date typed, the renegotiation's today
            MostrarMensagem(QStringLiteral("Data de Vencimento INFERIOR a data de hoje (") +
                                (m_lado == TLadoRenegociacao::Vale ? vencimento : hoje).toString(QStringLiteral("dd/MM/yyyy")) +
                                QStringLiteral("). Continuar mesmo assim?"),
                            tmConfirmacao) != mrYes)
            voltar(m_textoCelula);
        // Whether accepted or restored, the current text becomes the one to go back to. Without
        // this, a second edit made without leaving the cell would restore a text older than the
        // last accepted one.
        m_textoCelula = item->text();
        return;
    }
    if ((coluna == ColLancCred || coluna == ColBaiCred) && m_lado == TLadoRenegociacao::Receber) {
        // With a credit of 100,00 and 80,00 already used in one row, typing 30,00 in another gives
        // -10,00: the message appears and the cell goes back to "0,00", not to its former amount.
        // Using the credit up to exactly zero is accepted.
        if (CreditoDisponivelCliente() < Decimal(0)) {
            MostrarMensagem(QStringLiteral("Crédito insuficiente para esse cliente. "), tmAdvertencia);
            voltar(QStringLiteral("0,00"));
        }
        return;
    }
    if (coluna == ColDoc && !texto.isEmpty()) {
        // a cheque: a CMC-7 line fills bank, agency and account; a number needs six digits
        const QString tipo = ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), TextoCelulaRen(DBGrid2, linha, ColCob).toInt()))
                                 .trimmed();
        // Only the charge type "CH" has its number checked; for the others the document text is
        // free. The type comes from the row's charge code, so a row without one is not treated as
        // a cheque unless code 0 has that type.
        if (tipo != QLatin1String("CH")) return;
        const TAnaliseNumeroCheque analise = AnalisarNumeroCheque(texto);
        // The cells filled below and the number written back are results of this check and must
        // not start it again.
        const QSignalBlocker bloqueio(DBGrid2);
        if (analise.tipo == TAnaliseNumeroCheque::LinhaCMC7 && analise.linha) {
            DefinirCelulaRen(DBGrid2, linha, ColBanco, analise.linha->banco);
            DefinirCelulaRen(DBGrid2, linha, ColAgencia, analise.linha->agencia);
            DefinirCelulaRen(DBGrid2, linha, ColContaCorrente, analise.linha->conta);
            // The whole line read from the cheque is replaced by the cheque number alone, after
            // bank, agency and account have gone to their own cells.
            item->setText(analise.linha->numeroCheque);
        } else if (analise.tipo != TAnaliseNumeroCheque::Valido) {
            // a CMC-7 line that does not read is cleared without a word, as the cheque fields do
            if (analise.tipo == TAnaliseNumeroCheque::Invalido) MostrarMensagem(MensagemNumeroChequeInvalido, tmInformacao);
            item->setText(QString());
        }
    }
}
