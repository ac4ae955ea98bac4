#pragma once
// What the windows that type an order-like document (the service invoice, the basket order)
// lay out alike: their edits and list buttons, the toolbar, and lines of widgets each after its
// label. Each window keeps its
// own buttons, captions and fields.
#include <QString>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// An edit; largura > 0 caps its width; somenteLeitura makes it read only and takes it out of
// the Tab order (a description).
QLineEdit *EdicaoPedido(const QString &nome, QWidget *pai, int largura = 0, bool somenteLeitura = false);
// A list button beside a code ("..." unless texto says otherwise), out of the Tab order.
QToolButton *BotaoListaPedido(const QString &nome, QWidget *pai, const QString &texto = QStringLiteral("..."));

// A toolbar button: where its pointer goes, its name and its caption.
struct TBotaoBarraPedido {
    QPushButton **botao;
    const char *nome;
    QString texto;
};
// The toolbar on the window's layout: the buttons in their order, none of them a default
// button, then the space left.
void MontarBarraPedido(QVBoxLayout *layout, QWidget *pai, std::initializer_list<TBotaoBarraPedido> botoes);

// Each widget after its label (an empty label puts none) along the line; esticar is each
// widget's stretch.
void AdicionarRotulados(QBoxLayout *linha, QWidget *pai, std::initializer_list<std::pair<QString, QWidget *>> campos, int esticar = 0);
