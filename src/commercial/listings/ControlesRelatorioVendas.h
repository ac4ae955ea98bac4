#pragma once
// The controls the sales report windows share: the toolbar ("&Imprimir", "Exportar", "A&juda",
// "&Sair", none of them writing), a code edit with its list button and read-only description,
// and the customers' lookup.
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TFormBase;

struct BarraRelatorioVendas {
    QPushButton *imprimir = nullptr, *exportar = nullptr, *ajuda = nullptr, *sair = nullptr;
};

// The toolbar at the top of the window's body; "&Sair" closes the window.
BarraRelatorioVendas CriarBarraRelatorioVendas(TFormBase *janela, QBoxLayout *destino);

// Code edit (digits), list button and description in one row.
QHBoxLayout *LinhaCodigoRelatorioVendas(QWidget *pai, QLineEdit *&codigo, QToolButton *&botao, QLineEdit *&descricao, const char *nCodigo,
                                        const char *nBotao, const char *nDescricao);

// Active customers: describe ":0" the code, list ":0" the pattern.
QString SQLDescreverClienteRelatorioVendas();
QString SQLListarClienteRelatorioVendas();
