#pragma once
// What the administration windows share (customers, prospects, representatives, products):
// a toolbar over a heading and a page control whose first page is the filter, with its
// "Limitar Número de Registros"; the list of the selected rows with its mark column (the rows
// reading "X" are the marked ones); the apply page's progress bar and "&Aplicar" button under
// the Alterar right, with the question before the changes are written; and the window's keys
// (Esc, F1) and closing, on the list's data source. Each window keeps its own statements,
// columns, captions and rights.
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/FormBase.h"
#include "framework/grid/ModeloDataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TDataSet;
class TFonteDados;
class TGridCustomizado;
struct TCodigoLookupRCA;
struct TFiltroSQL;

class TFormAdmLista : public TFormBase {
    Q_OBJECT
public:
    QToolBar *ToolBar1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabFiltro = nullptr;
    QTableView *DBGrid1 = nullptr;
    TGridCustomizado *GridCustomizado = nullptr;
    QPushButton *bbAplicar = nullptr;

    // The filter page in front.
    void FormShow(QObject *sender) override;
    // With a list to ask about (montarJanela's saida), closing goes through its question.
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // Esc and F1 on the list's data source.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

    // The rows of the list whose mark field reads "X", in list order (none while the list is
    // closed or has no such field).
    static QList<int> LinhasMarcadas(const TDataSet &lista, const QString &campoMarca);
    // The list read again for the statement of the filter.
    static void ReabrirLista(TDataSet &lista, const TFiltroSQL &sql);

protected:
    explicit TFormAdmLista(QWidget *pai = nullptr);

    // Names and captions the window; on its body the toolbar "ToolBar1" ("tbSair" closes), the
    // heading "PanelTitulo" and the page control "PageControl1". fonte serves the window's
    // keys; saida, when given, is the list asked about on closing. The body's layout comes back.
    QVBoxLayout *montarJanela(const QString &nome, const QString &titulo, std::initializer_list<TBotaoBarra> botoes,
                              const QString &cabecalho, TFonteDados *fonte, TDataSet *saida);
    // A page of the page control.
    QWidget *novaAba(const QString &titulo);
    // The list grid "DBGrid1" on the page, read-only but for the mark column, painted and
    // customised; a title click goes to cliqueTitulo first when given. The page's layout comes back.
    QVBoxLayout *montarGrade(QWidget *p, TFonteDados *fonte, const QList<TColunaGrade> &colunas, int esticar = 0,
                             const std::function<void(int)> &cliqueTitulo = {});
    // "Limitar Número de Registros": digits only, 1000 at start.
    static QLineEdit *criarLimiteRegistros(QFormLayout *f, QWidget *p, const QString &nome, int maximo = 0, int largura = 90);
    // The "&Aplicar" button "bbAplicar", under the Alterar right, running aplicar.
    QPushButton *criarBotaoAplicar(QWidget *p, const std::function<void()> &aplicar);
    // The hidden progress bar and the "&Aplicar" button, one row each.
    QProgressBar *montarAplicacao(QFormLayout *f, QWidget *p, const QString &nomeProgresso, const std::function<void()> &aplicar);
    // The changes checked by validar (its refusal shown as a warning) and then confirmed by
    // "Deseja realmente aplicar as alterações?".
    static bool confirmarAplicacao(const std::function<void()> &validar);
    // Runs aplicar with the progress bar counting the rows done and the controls disabled; the
    // bar hidden and the controls enabled again after it, also when it throws (the exception
    // goes on). What aplicar returns comes back.
    static int aplicarComProgresso(QProgressBar *progresso, int total, const QList<QWidget *> &travados,
                                   const std::function<int(const std::function<void(int)> &)> &aplicar);

private:
    TFonteDados *m_fonte = nullptr;
    TDataSet *m_saida = nullptr;
};

// A row of the form: the code edit "<nome>", its list button and its description bound to
// the two statements, with extra after them when given.
TCodigoLookupRCA LinhaCodigoAdm(QFormLayout *f, QWidget *p, const QString &rotulo, const QString &nome, const QString &sqlDescricao,
                                const QString &sqlLista, QWidget *extra = nullptr);
// A combo "<nome>" with its items, on the item atual.
QComboBox *CriarComboAdm(QWidget *p, const QString &nome, const QStringList &itens, int atual = 0);
// The state typed in the edit when it is two letters ("" otherwise).
QString UFDigitadaAdm(const QLineEdit *uf);
// A municipality code "<nome>" with its description "<nome>Des" and list button botao,
// digits only; its description and list keep to the state typed in uf, when there is one
// (the state is checked before it enters the statement). sqlLista is the list's statement
// before that condition and the order.
TCodigoLookupRCA CriarMunicipioUFAdm(QWidget *p, const QString &nome, const QString &botao, QLineEdit *uf, const QString &sqlLista);
