/*
 * Lets the user filter freight bills, narrow the list by typing into it, and pick one. The button
 * and the typed search both end in preencher, which runs the statement built from Filtro and
 * refills the grid; the button first clears the typed search, while typing keeps the filters as
 * they are in the inputs at that moment. The grid's keys are intercepted by eventFilter, which
 * builds the next search text and passes it to teclarGrade. Choosing a row stores its code and
 * accepts the dialog; otherwise the chosen code stays 0.
 */
#include "purchasing/orders/frete/FormCTEBusca.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// a cell that sorts by its key (numbers and dates in their order, not as text)
class TItemBuscaCTE : public QTableWidgetItem {
public:
    TItemBuscaCTE(const QString &texto, QString chave) : QTableWidgetItem(texto), m_chave(std::move(chave)) {}
    bool operator<(const QTableWidgetItem &outro) const override
    {
        // The keys are compared as text, so preencher must give them a form whose text order is
        // the real order.
        if (auto *o = dynamic_cast<const TItemBuscaCTE *>(&outro)) return m_chave < o->m_chave;
        // A cell of another class has no key, so the ordinary comparison by shown text is used.
        return QTableWidgetItem::operator<(outro);
    }

private:
    QString m_chave;
};

} // namespace

// Only mode 1 searches issued bills; any other value searches received ones.
TFormCTEBusca::TFormCTEBusca(int modo, QWidget *pai) : QDialog(pai), m_tipo(modo == 1 ? QStringLiteral("S") : QStringLiteral("E"))
{
    setObjectName(QStringLiteral("FormCTEBusca"));
    setWindowTitle(QStringLiteral("Busca - [v23.09.27.01]"));
    auto *v = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto *g = new QGridLayout(filtro);
    auto edit = [filtro](const char *nome, bool leitura = false) {
        auto *e = new QLineEdit(filtro);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    EditParceiro = edit("EditParceiro");
    BtnParceiro = new QPushButton(QStringLiteral("..."), filtro);
    BtnParceiro->setObjectName(QStringLiteral("BtnParceiro"));
    EditParceiroDes = edit("EditParceiroDes", true);
    EditParceiroFan = edit("EditParceiroFan", true);
    EditCTe = edit("EditCTe");
    EditNFe = edit("EditNFe");
    EditValor = edit("EditValor");
    EditEmpresa = edit("EditEmpresa");
    BtnEmpresa = new QPushButton(QStringLiteral("..."), filtro);
    BtnEmpresa->setObjectName(QStringLiteral("BtnEmpresa"));
    EditEmpresaDes = edit("EditEmpresaDes", true);
    EditEmpresaFan = edit("EditEmpresaFan", true);
    // Digits only, because Filtro converts these texts with toInt.
    for (QLineEdit *e : {EditCTe, EditNFe}) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // Points anywhere and at most one comma, so "1.234,56" can be typed while a sign or a letter
    // cannot.
    EditValor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]*")), this));
    // One row of the filter grid: the label in column 0 and the inputs side by side in column 1.
    auto linha = [g, filtro](int l, const QString &rotulo, const QList<QWidget *> &ws) {
        g->addWidget(new QLabel(rotulo, filtro), l, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws) h->addWidget(w);
        g->addLayout(h, l, 1);
    };
    linha(0, QStringLiteral("Parceiro"), {EditParceiro, BtnParceiro, EditParceiroDes, EditParceiroFan});
    linha(1, QStringLiteral("CTe"), {EditCTe, new QLabel(QStringLiteral("NFe"), filtro), EditNFe, new QLabel(QStringLiteral("Valor"), filtro), EditValor});
    linha(2, QStringLiteral("Empresa"), {EditEmpresa, BtnEmpresa, EditEmpresaDes, EditEmpresaFan});
    DataFim = new QDateEdit(QDate::currentDate(), filtro);
    // The period opens with the last seven days and today, by this machine's clock.
    DataIni = new QDateEdit(QDate::currentDate().addDays(-7), filtro);
    for (QDateEdit *d : {DataIni, DataFim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    DataIni->setObjectName(QStringLiteral("DataIni"));
    DataFim->setObjectName(QStringLiteral("DataFim"));
    CheckQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    CheckQualquerData->setObjectName(QStringLiteral("CheckQualquerData"));
    ComboTipoData = new QComboBox(filtro);
    ComboTipoData->setObjectName(QStringLiteral("ComboTipoData"));
    ComboTipoData->addItems({QStringLiteral("Lançamento"), QStringLiteral("Emissão")});
    BtnSelecionar = new QPushButton(QStringLiteral("Selecionar"), filtro);
    BtnSelecionar->setObjectName(QStringLiteral("BtnSelecionar"));
    linha(3, QStringLiteral("Período"), {DataIni, DataFim, CheckQualquerData, ComboTipoData, BtnSelecionar});
    v->addWidget(filtro);
    // The column count, the titles and the cell positions all come from ColunasBuscaCTE, so the
    // three cannot drift apart.
    Grid = new QTableWidget(0, int(ColunasBuscaCTE().size()), this);
    Grid->setObjectName(QStringLiteral("Grid"));
    QStringList titulos;
    for (const auto &c : ColunasBuscaCTE()) titulos << c.second;
    Grid->setHorizontalHeaderLabels(titulos);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid would handle typed keys itself; the filter sees them first and turns them into a
    // search.
    Grid->installEventFilter(this);
    v->addWidget(Grid, 1);
    auto *status = new QHBoxLayout;
    PainelColuna = new QLabel(this);
    PainelColuna->setObjectName(QStringLiteral("PainelColuna"));
    PainelTexto = new QLabel(this);
    PainelTexto->setObjectName(QStringLiteral("PainelTexto"));
    status->addWidget(PainelColuna, 3);
    status->addWidget(PainelTexto, 1);
    v->addLayout(status);

    // The code query returns its columns in the order of the fields listed last: name, then trade
    // name. Any party is accepted here, not only carriers.
    VincularLookupCodigo(EditParceiro, BtnParceiro, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJ/CPF\", "
                                        "mundes as \"Município\", parbai as \"Bairro\", parrua as \"Rua\", parfone as \"Fone 1\", parcel as \"Fone 2\" "
                                        "from par left join mun on muncod = parmuncod where pardes like :0 order by pardes"),
                         {EditParceiroDes, EditParceiroFan});
    // The join with emp limits both the code and the list to parties that are companies.
    VincularLookupCodigo(EditEmpresa, BtnEmpresa, QStringLiteral("select pardes, parfan from par join emp on empparcod = parcod where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Descrição\", parfan as \"Fantasia\" from par join emp on empparcod = parcod "
                                        "where pardes like :0 order by pardes"),
                         {EditEmpresaDes, EditEmpresaFan});
    connect(BtnSelecionar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    // a title click sorts the list by that column
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // A click on the column already sorted upwards turns it downwards; any other click sorts
        // upwards. Sorting is done here rather than by the grid's automatic sorting, which could
        // move rows while preencher is still filling them.
        const Qt::SortOrder ordem = Grid->horizontalHeader()->sortIndicatorSection() == coluna && Grid->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        Grid->horizontalHeader()->setSortIndicator(coluna, ordem);
        Grid->sortItems(coluna, ordem);
    });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { Escolher(l); });
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int colunaAntes) {
        // A move to another row in the same column leaves the typed search alone, and -1 means the
        // grid has no current cell.
        if (coluna == colunaAntes || coluna < 0) return;
        // For the carrier's column this reads "Busca por FORNECEDOR:".
        PainelColuna->setText(QStringLiteral("Busca por ") + ColunasBuscaCTE().at(coluna).second.toUpper() + QStringLiteral(":"));
        PainelTexto->clear();
        // The text was typed for the column just left, so it must not be continued in the new one.
        m_textoBusca.clear();
    });
    resize(820, 520);
}

// Reads the inputs afresh on each call. An empty code or one that toInt cannot convert becomes 0,
// which SQLBuscaCTE takes as a filter not in use.
TFiltroBuscaCTE TFormCTEBusca::Filtro() const
{
    TFiltroBuscaCTE f;
    f.tipo = m_tipo;
    f.parceiro = EditParceiro->text().toInt();
    f.empresa = EditEmpresa->text().toInt();
    f.cte = EditCTe->text().toInt();
    f.nfe = EditNFe->text().toInt();
    f.valor = EditValor->text();
    f.qualquerData = CheckQualquerData->isChecked();
    // Index 1 is "Emissão", so the order of the combo's items matters.
    f.porEmissao = ComboTipoData->currentIndex() == 1;
    f.inicio = DataIni->date();
    f.fim = DataFim->date();
    f.colunaBusca = m_colunaBusca;
    f.textoBusca = m_textoBusca;
    return f;
}

// The typed search is dropped before the query, so the button lists everything the filters allow.
void TFormCTEBusca::Selecionar()
{
    m_colunaBusca.clear();
    m_textoBusca.clear();
    PainelTexto->clear();
    preencher();
}

// Runs the current filters and typed search and replaces the rows. Each cell gets the text to show
// and a separate key for sorting.
void TFormCTEBusca::preencher()
{
    const TFiltroSQL s = SQLBuscaCTE(Filtro());
    const auto q = AbrirConsulta(s.sql, s.valores);
    Grid->setRowCount(q->quantidadeLinhas());
    int l = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++l) {
        for (int c = 0; c < ColunasBuscaCTE().size(); ++c) {
            const QVariant v = q->valor(c);
            QString t, chave;
            if (v.userType() == QMetaType::QDate) {
                t = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                // Year first makes text order equal date order: 02/01/2024 has the key 20240102
                // and sorts after 31/12/2023, key 20231231.
                chave = v.toDate().toString(QStringLiteral("yyyyMMdd"));
            } else if (v.userType() == qMetaTypeId<Decimal>()) {
                t = v.value<Decimal>().paraTextoBR(2);
                // A fixed two decimals and zeros on the left line the digits up for the text
                // comparison.
                chave = v.value<Decimal>().paraTextoBR(2, false).rightJustified(24, QLatin1Char('0'));
            } else if (v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong) {
                t = v.toString();
                // Without the zeros "100" would sort before "99"; padded to 20 characters, 99
                // comes first.
                chave = t.rightJustified(20, QLatin1Char('0'));
            } else {
                t = chave = v.toString().trimmed();
            }
            // The grid takes ownership of the new cell and deletes the one it replaces.
            Grid->setItem(l, c, new TItemBuscaCTE(t, chave));
        }
    }
}

void TFormCTEBusca::Escolher(int linha)
{
    // Enter in an empty list arrives here with row -1 and must leave the dialog open.
    if (linha < 0 || linha >= Grid->rowCount() || !Grid->item(linha, 0)) return;
    // Column 0 holds cfrete_id as plain digits, so its shown text converts back to the code.
    // Moving that column in ColunasBuscaCTE would break this.
    m_escolhido = Grid->item(linha, 0)->text().toInt();
    accept();
}

// Applies the new search text to the current column and reloads the list from the database, then
// goes back to the first row in that same column.
void TFormCTEBusca::teclarGrade(const QString &texto)
{
    // Without a current cell the column is -1; the first column is used instead, as in
    // eventFilter.
    const int coluna = qMax(0, Grid->currentColumn());
    m_colunaBusca = ColunasBuscaCTE().at(coluna).first;
    m_textoBusca = texto;
    PainelTexto->setText(texto);
    preencher();
    // Row -1 leaves the grid without a current cell when nothing was found.
    Grid->setCurrentCell(Grid->rowCount() > 0 ? 0 : -1, coluna);
}

// Returning true consumes the key; the other paths leave it to the grid, so arrows and Tab still
// move around.
bool TFormCTEBusca::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Grid && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter is consumed after the choice, so it cannot also press a default button of the
            // dialog.
            Escolher(Grid->currentRow());
            return true;
        }
        // Left to the usual handling, by which Escape closes a dialog.
        if (k->key() == Qt::Key_Escape) return false;
        const int coluna = qMax(0, Grid->currentColumn());
        const QString nome = ColunasBuscaCTE().at(coluna).first;
        // Dates are kept out of the numeric columns so that their separators can be typed.
        const bool numerica = nome != QLatin1String("transp") && nome != QLatin1String("cfrete_serie") && nome != QLatin1String("cfrete_dlan") &&
                              nome != QLatin1String("cfrete_demi");
        QString t = m_textoBusca;
        if (k->key() == Qt::Key_Backspace) {
            // On an empty text this changes nothing, and an empty text makes SQLBuscaCTE leave the
            // typed condition out.
            t.chop(1);
        } else {
            QString c = k->text().toUpper();
            // Arrows and function keys carry no text and control combinations no printable one, so
            // they are not part of the search.
            if (c.isEmpty() || !c.at(0).isPrint()) return QDialog::eventFilter(objeto, evento);
            // A leading blank would become a bare wildcard that matches every text.
            if (c == QLatin1String(" ") && t.isEmpty()) return true;
            if (numerica) {
                // The number is searched in its database text, which has a point: typing 12,5
                // searches for 12.5.
                if (c == QLatin1String(",")) c = QStringLiteral(".");
                if (!c.at(0).isDigit() && c != QLatin1String(".")) return true;
            }
            t += c;
        }
        // The new text goes in as a copy; m_textoBusca changes only inside teclarGrade.
        ExecutarTratandoExcecao([this, t] { teclarGrade(t); });
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
