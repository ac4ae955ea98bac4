#pragma once
// A search dialog puts the chosen row back into the calling controls.
#include <QList>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QWidget;
class TConsulta;

// The chosen row: the text of a field by name.
using LinhaPesquisa = std::function<QString(const QString &campo)>;
LinhaPesquisa LinhaConsulta(const TConsulta &consulta);               // its current row
LinhaPesquisa LinhaModelo(const QAbstractItemModel *modelo, int linha);  // columns by field name

// Control i takes the field named campos[i] (or the only name, for every control); the
// remembered code is forgotten and each control's exit handler (editingFinished) runs; unless
// semEnter, the last control receives Enter; the last control gets the focus (the first when
// the last cannot take it). Nothing happens when the first control is disabled.
void RetornarPesquisa(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, bool semEnter,
                      const QStringList &campos);
// The same, then the focus moves on to the next control.
void RetornarPesquisaAvancando(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, bool semEnter,
                               const QStringList &campos);
// Fills every control, runs only the first one's exit handler, sends no Enter and focuses the first.
void RetornarPesquisaPrimeiro(const LinhaPesquisa &linha, const QList<QWidget *> &alvos, const QStringList &campos);

// A control's exit handler: its editingFinished signal, when it has one.
void ExecutarSaidaControle(QWidget *controle);
