/*
 * Fills, searches and colours query grids, and builds the filter widgets that go with them.
 * Loading stores two things in each cell: formatted text for display and the raw value under
 * Qt::UserRole. Searching compares the displayed text, while numeric reads take the raw value, so
 * changing a display format affects searches but not sums. The filter edits limit what can be
 * typed through validators, and the matching read functions turn that text into numbers.
 */
#include "sales/orders/GradeConsultaPedido.h"

#include "framework/core/Decimal.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>

QString TextoCelulaConsulta(const QVariant &v)
{
    // Tested before the types, because a null can still carry a type such as QDate and must show
    // as a blank cell.
    if (v.isNull() || !v.isValid()) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return FormatarNumero(QStringLiteral("#,##0.00"), v.value<Decimal>());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    // Integers end up here too, so codes and counts show without thousands separators.
    return v.toString();
}

int CarregarGradeConsulta(QTableWidget *grade, const QString &sql, const QVariant &argumentos, const QStringList &titulos)
{
    auto q = AbrirConsulta(sql, argumentos);
    QStringList nomes = titulos;
    // The condition tests titulos, not nomes, which grows inside the loop. With three titles over
    // a five-column SELECT the loop never runs and the first three columns are shown; with no
    // titles all five names are added.
    for (int c = 0; titulos.isEmpty() && c < q->quantidadeColunas(); ++c) nomes << q->nomeColuna(c);
    // Removes the items and headers but keeps the dimensions, so the column count is set before
    // the labels and the row count before the cells.
    grade->clear();
    grade->setColumnCount(int(nomes.size()));
    grade->setHorizontalHeaderLabels(nomes);
    grade->setRowCount(q->quantidadeLinhas());
    int linha = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linha)
        for (int c = 0; c < nomes.size(); ++c) {
            const QVariant v = q->valorOuVazio(c);
            auto *item = new QTableWidgetItem(TextoCelulaConsulta(v));
            // Keeps the unformatted value for DecimalCelulaConsulta, which would otherwise have to
            // parse the grouped display text.
            item->setData(Qt::UserRole, v);
            if (v.metaType() == QMetaType::fromType<Decimal>() || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(linha, c, item);
        }
    // Done after the fill, so a handler of the selection change finds complete rows. An empty
    // result leaves no current cell.
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
    return grade->rowCount();
}

int LocalizarNaGradeConsulta(const QTableWidget *grade, int coluna, const QString &texto)
{
    if (coluna < 0 || coluna >= grade->columnCount()) return -1;
    for (int l = 0; l < grade->rowCount(); ++l) {
        const QTableWidgetItem *celula = grade->item(l, coluna);
        // Both sides are trimmed, so stray blanks don't prevent a match. An empty search text is a
        // prefix of everything and matches the first row that has a cell in this column.
        if (celula && celula->text().trimmed().startsWith(texto.trimmed(), Qt::CaseInsensitive)) return l;
    }
    return -1;
}

void BuscarNaGradeConsulta(QTableWidget *grade, int coluna, const QString &tituloCaixa, const QString &naoEncontrado)
{
    if (coluna < 0 || coluna >= grade->columnCount() || grade->rowCount() == 0) return;
    const QTableWidgetItem *titulo = grade->horizontalHeaderItem(coluna);
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), tituloCaixa,
                                                QStringLiteral("Informe (o/a) ") + (titulo ? titulo->text() : QString()) + u'.',
                                                QLineEdit::Normal, QString(), &ok);
    // Cancelling leaves the selection alone and shows no message; a confirmed text that isn't
    // found does show one.
    if (!ok) return;
    const int linha = LocalizarNaGradeConsulta(grade, coluna, texto);
    if (linha >= 0) grade->setCurrentCell(linha, coluna);
    else MostrarMensagem(naoEncontrado, tmInformacao);
}

Decimal DecimalCelulaConsulta(const QTableWidget *grade, int linha, int coluna)
{
    const QTableWidgetItem *celula = grade->item(linha, coluna);
    // A position without a cell counts as zero, so a caller can add up a column without testing
    // each cell.
    return celula ? ValorDecimal(celula->data(Qt::UserRole)) : Decimal();
}

void PintarLinhaConsulta(QTableWidget *grade, int linha, const QColor &cor)
{
    for (int c = 0; c < grade->columnCount(); ++c)
        if (QTableWidgetItem *celula = grade->item(linha, c)) celula->setForeground(cor);
}

QTableWidget *CriarGradeConsulta(QWidget *pai, const QString &nome)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}

QLineEdit *CriarEditCodigoConsulta(QWidget *pai, const QString &nome, bool varios)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    // The edit owns the validator, which is freed with it. The pattern has to match the whole
    // text, so letters and signs can't be typed.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(varios ? QStringLiteral("[0-9, ]*") : QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(varios ? 160 : 100);
    return e;
}

QLineEdit *CriarEditValorConsulta(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    // Up to 12 whole digits, then optionally one separator and up to 4 decimals. "1234,5" is
    // accepted; "1.234,50" is not, as it has two separators.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,12}([.,][0-9]{0,4})?")), e));
    e->setMaximumWidth(120);
    return e;
}

std::optional<Decimal> ValorDigitadoConsulta(const QLineEdit *e)
{
    QString t = e->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Comma and point both mean the decimal separator here, never thousands: "12,5" is parsed as
    // "12.5".
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return Decimal::deTexto(t);
    } catch (const std::invalid_argument &) {
        // Text that can't be parsed is treated like an empty edit, so a caller sees no value
        // rather than an exception.
        return std::nullopt;
    }
}

QList<int> CodigosDigitadosConsulta(const QLineEdit *e)
{
    QList<int> r;
    // toInt gives 0 for text that isn't a number or doesn't fit an int, so the test for positive
    // drops those along with typed zeros. "12, ,0,15" gives 12 and 15; duplicates and typing order
    // are kept.
    for (const QString &c : e->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (c.trimmed().toInt() > 0) r << c.trimmed().toInt();
    return r;
}

QComboBox *CriarComboOperacoesConsulta(QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QStringLiteral("ComboSta"));
    // The first entry becomes current when the empty combo is filled, so the filter starts at
    // "Todas".
    c->addItems({QStringLiteral("Todas"), QStringLiteral("GC e C"), QStringLiteral("GC e G"), QStringLiteral("G e C"), QStringLiteral("G"),
                 QStringLiteral("GC"), QStringLiteral("C")});
    return c;
}

QHBoxLayout *CriarFiltroValorConsulta(QWidget *pai, QComboBox *&flag, QLineEdit *&valor1, QLineEdit *&valor2)
{
    flag = new QComboBox(pai);
    flag->setObjectName(QStringLiteral("ComboFlagV"));
    flag->addItems({QStringLiteral("Maior ou igual a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Entre :")});
    valor1 = CriarEditValorConsulta(pai, QStringLiteral("Edit1"));
    valor2 = CriarEditValorConsulta(pai, QStringLiteral("Edit3"));
    auto *rotuloE = new QLabel(QStringLiteral("e"), pai);
    // Hidden by hand because the combo already stands at index 0 and the handler below, connected
    // after the fill, only hears later changes.
    valor2->setVisible(false);
    rotuloE->setVisible(false);
    QLineEdit *segundo = valor2;
    // Index 2 is "Entre :", so reordering the entries means changing this test. The handler
    // captures plain pointers, not the caller's reference parameters, and the connection ends with
    // pai. Hiding the second edit does not clear its text, so it counts only while the combo is at
    // index 2.
    QObject::connect(flag, &QComboBox::currentIndexChanged, pai, [segundo, rotuloE](int i) {
        segundo->setVisible(i == 2);
        rotuloE->setVisible(i == 2);
    });
    auto *linha = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{flag, valor1, rotuloE, valor2}) linha->addWidget(w);
    linha->addStretch();
    return linha;
}
