#pragma once
// The small controls the representative windows are built of: plain and read-only edits,
// list buttons, a row of controls side by side, and a code edit with its list button and
// description bound to a lookup of two SELECTs (digits only).
#include <QList>
#include <QString>

class QHBoxLayout;
class QLineEdit;
class QToolButton;
class QWidget;

// An edit; maximo limits its text, largura its width in pixels (0: free).
QLineEdit *CriarEditRCA(QWidget *pai, const QString &nome, int maximo = 0, int largura = 0);
// A read-only description edit out of the tab order.
QLineEdit *CriarDescricaoRCA(QWidget *pai, const QString &nome);
// A "..." list button out of the tab order.
QToolButton *CriarBotaoListaRCA(QWidget *pai, const QString &nome);
// The controls side by side; edits take the spare width.
QHBoxLayout *LinhaControlesRCA(const QList<QWidget *> &controles);

// A code filter or choice: "<nome>", "bb<nome without Edit>" and "<nome>Des", the lookup bound.
struct TCodigoLookupRCA {
    QLineEdit *codigo = nullptr;
    QToolButton *botao = nullptr;
    QLineEdit *descricao = nullptr;
    QHBoxLayout *linha() const;
};
TCodigoLookupRCA CriarCodigoLookupRCA(QWidget *pai, const QString &nome, const QString &sqlDescricao, const QString &sqlLista, int largura = 90);
