#pragma once
// Controls shared by the commission windows: entry-line edits, list buttons, percentage edits
// (digits, one decimal comma and a minus sign) and the read-only grid of lines.
#include <QStringList>

class Decimal;

class QLineEdit;
class QTableWidget;
class QToolButton;
class QWidget;

// A value or percentage as the grids show it ("#,##0.00").
QString ValorComissao(const Decimal &valor);
QLineEdit *EditComissao(QWidget *pai, const char *nome, int largura, bool somenteLeitura = false);
QToolButton *BotaoListaComissao(QWidget *pai, const char *nome);
// Digits, one decimal comma and a minus sign; highlighted while it has the focus.
void FiltrarPercentual(QLineEdit *edit);
QTableWidget *GradeComissao(QWidget *pai, const char *nome, const QStringList &titulos);
// One row of texts; columns listed in direita are right-aligned.
void PreencherLinhaGrade(QTableWidget *grade, int linha, const QStringList &textos, const QList<int> &direita);

// The header and toolbar of the two commission-line windows: the title, the chosen category's
// description, the " Código => " panel and the hidden code edit, then "&Alterar", "&Gravar"
// (both need the right to alter), "&Buscar", "A&juda" and "&Sair" (the last two wired).
struct TCabecalhoComissao {
    QLabel *painel = nullptr;
    QLineEdit *codigo = nullptr, *descricao = nullptr;
    QToolButton *alterar = nullptr, *gravar = nullptr, *buscar = nullptr, *ajuda = nullptr, *sair = nullptr;
};
TCabecalhoComissao CriarCabecalhoComissao(TFormBase *janela, QVBoxLayout *layout, const QString &titulo, const char *nomeCodigo);
// The chosen category in the panel: " Código => " and the code with eight digits.
void MostrarCodigoCategoria(QLabel *painel, int categoria);
