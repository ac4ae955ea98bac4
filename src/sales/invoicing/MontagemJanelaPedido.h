#pragma once
// What the windows that type an order-like document (the service invoice, the basket order)
// lay out alike: the toolbar, and lines of widgets each after its label. Each window keeps its
// own buttons, captions and fields.
#include <QString>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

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
