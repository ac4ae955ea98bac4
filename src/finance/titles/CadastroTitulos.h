#pragma once
// What the payable and receivable title registers ("Contas a Pagar", "Contas a Receber")
// build and do alike: the heading, the toolbar row with the title's code and the page control;
// the dates, list buttons and grids of the header, the instalments and the apportionment; and
// the common answers (a count of instalments without a value, an instalment number that has a
// row, printing, closing while a title is typed). Each window keeps its own statements,
// captions, rights and what it does with a title.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TFormBase;

// The window's heading, its toolbar row and its page control, on the body.
struct TBarraCadastroTitulos {
    QVBoxLayout *layout = nullptr;
    QPushButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBaixar = nullptr,
                *ToolButton3 = nullptr, *tbImprimir = nullptr, *tbSair = nullptr;
    QList<QPushButton *> extras;
    QLabel *PanelCodigo = nullptr;
    QTabWidget *PageControl1 = nullptr;
};
// The heading, then "&Novo", "&Alterar", "&Gravar", "&Excluir", "Baixar", "&Buscar" (ToolButton3),
// "&Imprimir", the extra buttons (name, caption) in order, "A&juda" and "&Sair" (closes the
// window), with the title's code (" Código => ") at the right; under them "PageControl1".
TBarraCadastroTitulos MontarCadastroTitulos(TFormBase *janela, const QString &cabecalho,
                                            std::initializer_list<std::pair<const char *, const char *>> extras = {});

// A date edit (dd/MM/yyyy with its calendar).
QDateEdit *DataCadastroTitulos(const QString &nome, QWidget *pai);
// A list button, "..." unless given its caption.
QToolButton *BotaoListaCadastroTitulos(const QString &nome, QWidget *pai, const QString &texto = QStringLiteral("..."));
// A grid of the titles' columns without row headers; linhas: read-only, whole rows selected.
QTableWidget *GradeCadastroTitulos(const QString &nome, const QStringList &titulos, QWidget *pai, bool linhas = true);
// The instalments grid "DBGridCP": Status, Parc, Valor, ID.Cobrança, Cobrança, Dt.Venc, Dt.Competência.
QTableWidget *GradeParcelasCadastroTitulos(QWidget *pai);
// The "Incluir" button of a panel.
QPushButton *BotaoIncluirCadastroTitulos(const QString &nome, QWidget *pai);
// The controls in a row, each after its caption (UTF-8) when it has one.
void RotulosCadastroTitulos(QBoxLayout *linha, QWidget *pai, std::initializer_list<std::pair<const char *, QWidget *>> controles);
// The apportionment's totals "LblRateio" (share) and "LblValor" (value), both "0,00".
void TotaisRateioCadastroTitulos(QWidget *pai, QLabel *&percentual, QLabel *&valor);

// The server's date.
QDate HojeCadastroTitulos();
// A question answered Yes.
bool SimCadastroTitulos(const QString &pergunta);
// A date as dd/MM/yyyy ("" for none).
QString DataTextoCadastroTitulos(const QDate &d);

// Leaving the count of instalments of a title being inserted (inserindo) with a count typed
// and no value above zero: "Valor deve ser maior que zero", the value set to 0 and focused,
// the count emptied.
void VigiarQtdeParcelasTitulos(QLineEdit *quantidade, QLineEdit *valor, std::function<bool()> inserindo);
// The question on an instalment number that has a row: "mrAlterar" or "mrExcluir", anything
// else to give the number up; none when the instalment is settled (baixada) and the answer
// was to change or remove it, which is refused with its message.
std::optional<QString> PerguntarParcelaExistenteTitulos(bool baixada);
// Printing the title on screen with the button disabled meanwhile: without a title
// "Nestas condições não há o que ser impresso.", a refusal shown as a warning. The caller
// enables the button again.
void ImprimirCadastroTitulos(QPushButton *botao, bool haTitulo, const std::function<void()> &imprimir);
// Closing while a title is typed: "Deseja salvar alterações antes de sair?" — Sim saves (a
// failed save, or one that leaves the title typed, keeps the window and what was typed), Não
// drops the typing through descartar, Cancelar stays. False keeps the window open.
bool ConfirmarSaidaCadastroTitulos(const std::function<bool()> &emEdicao, const std::function<bool()> &gravar,
                                   const std::function<void()> &descartar);
