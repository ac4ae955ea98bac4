#pragma once
// Read-only grids of the order windows filled from one parametrised SELECT.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Decimal;
class QColor;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QTableWidget;
class QWidget;

// A value as a cell shows it: money and quantities "#,##0.00", dates "dd/MM/yyyy".
QString TextoCelulaConsulta(const QVariant &v);
// Fills the grid with the rows of the SELECT (one column per title, in order; with no title,
// every column under its own name) and selects the first row; returns the number of rows.
int CarregarGradeConsulta(QTableWidget *grade, const QString &sql, const QVariant &argumentos, const QStringList &titulos);
// A click on a column's title: asks "Informe (o/a) <title>." in the box "Busca" and moves to the
// first row whose cell starts with the typed text, without regard to case; "Registro não
// encontrado." when none. A window may give its own box title and not-found text.
void BuscarNaGradeConsulta(QTableWidget *grade, int coluna, const QString &tituloCaixa = QStringLiteral("Busca"),
                           const QString &naoEncontrado = QStringLiteral("Registro não encontrado."));
// The first row whose cell in the column starts with the text, without regard to case; -1.
int LocalizarNaGradeConsulta(const QTableWidget *grade, int coluna, const QString &texto);
// The value a cell filled by CarregarGradeConsulta holds, as a number.
Decimal DecimalCelulaConsulta(const QTableWidget *grade, int linha, int coluna);
// Every cell of the row written in the colour (red for pending or short rows, green for notes).
void PintarLinhaConsulta(QTableWidget *grade, int linha, const QColor &cor);
// A read-only grid with whole-row selection.
QTableWidget *CriarGradeConsulta(QWidget *pai, const QString &nome);

// Filter edits of the order queries: codes (digits; with varios, codes separated by commas)
// and values (up to 4 decimals, comma or point).
QLineEdit *CriarEditCodigoConsulta(QWidget *pai, const QString &nome, bool varios = false);
QLineEdit *CriarEditValorConsulta(QWidget *pai, const QString &nome);
// The typed value of a value edit; none when empty.
std::optional<Decimal> ValorDigitadoConsulta(const QLineEdit *e);
// The codes typed in a code edit ("12, 15" -> 12, 15).
QList<int> CodigosDigitadosConsulta(const QLineEdit *e);
// "Operações": "Todas", "GC e C", "GC e G", "G e C", "G", "GC", "C".
QComboBox *CriarComboOperacoesConsulta(QWidget *pai);
// "Valor do Pedido": the comparison combo and the two value edits, the second with its "e"
// label shown only for "Entre :"; returns the row holding them.
QHBoxLayout *CriarFiltroValorConsulta(QWidget *pai, QComboBox *&flag, QLineEdit *&valor1, QLineEdit *&valor2);
