#pragma once
// Describe on exit: a code typed into a code edit is looked up with the describe SELECT (":0"
// the code) and its descriptions shown; a code that does not exist opens the list
// (PesquisarCodigo); an empty code empties the descriptions. Nothing happens while a lookup
// dialog is open. The result is true when a code was found or chosen.
//
// The multiple-choice convention: a code edit reading "VÁRIOS" stands for several codes whose
// comma list is in its first description control.
#include <QList>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TFonteDados;

bool BuscarCodigoDigitado(TFonteDados *fonte, QLineEdit *codigo, const QList<QWidget *> &descricoes, const QString &sqlDescricao,
                          const QString &sqlLista, QAbstractButton *botao, bool primeirasColunas = true, bool limitarLinhas = true);
// The same for several codes: the code is reduced to its digits first; "VÁRIOS" stands; any
// other text without digits opens the multiple choice (PesquisarVarios). Codes of letters
// (somenteNumeros off) are described as typed. parametros are bound after the code or the
// pattern (":1", ":2" ...).
bool BuscarCodigoDigitadoVarios(TFonteDados *fonte, QLineEdit *codigo, const QList<QWidget *> &descricoes,
                                const QString &sqlDescricao, const QString &sqlLista, QAbstractButton *botao,
                                bool primeirasColunas = true, bool limitarLinhas = false, bool somenteNumeros = true,
                                const QVariantList &parametros = {});

// The code edit's text, or, when it reads "VÁRIOS", the comma list of the list control (with a
// "," in front when asked; empty when the list is empty).
QString CodigosDaSelecao(const QLineEdit *codigo, const QWidget *lista, bool prefixoVirgula = false);
// The codes of the selection as a list (for "in (:0, :1 ...)" with one parameter each).
QStringList ListaCodigosSelecao(const QLineEdit *codigo, const QWidget *lista);

namespace DetalheBusca {
// Texts of the describe SELECT's answer, and whether the code was found; a code the column's
// type cannot hold (letters in a numeric code) is not found.
struct Descricao {
    QStringList textos;
    bool encontrado = false;
};
// parametros are bound after the code (":1", ":2" ...).
Descricao Descrever(const QString &sqlDescricao, const QString &codigo, const QVariantList &parametros = {});
// Fills the descriptions with the texts (one control for a one-column answer).
void MostrarDescricoes(const QList<QWidget *> &descricoes, const QStringList &textos);
} // namespace DetalheBusca
