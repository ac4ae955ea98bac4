#pragma once
// The lookup dialog family: the user picks a row of a list SELECT (search condition
// "like :0", bound to "%" for the first listing) and the chosen row goes into the caller's
// controls: control i takes result column i and description k column n+k (n controls), or,
// with primeirasColunas off, the controls and descriptions take the last columns. An empty
// list says "Listagem vazia!" and empties the controls.
//
// avancarFoco moves the focus on from the first control after a choice; limitarLinhas adds
// " limit 50" unless the SELECT has its own " limit ". Only one lookup runs at a time
// (PesquisaAberta).
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;
class TFonteDados;

// The caller's data source gives the titles and widths of the columns with its fields' names.
// parametros are bound after the pattern (":1", ":2" ... in order of appearance after ":0").
// True when a row was chosen.
bool PesquisarCodigo(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                     const QString &sql, bool avancarFoco = true, bool primeirasColunas = true, bool limitarLinhas = true,
                     const QVariantList &parametros = {});
// Without a data source; true only when the choice changed some control's text. parametros
// are bound after the pattern, as above.
bool PesquisarCodigoSemFonte(const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, const QString &sql,
                             bool avancarFoco = true, bool primeirasColunas = true, bool limitarLinhas = true,
                             const QVariantList &parametros = {});
// Rows whose field equals the value drawn in the colour; true only when the choice changed
// some control's text.
bool PesquisarCodigoDestacando(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                               const QString &sql, bool avancarFoco, bool primeirasColunas, const QString &campoDestaque,
                               const QString &valorDestaque, const QColor &corDestaque, bool limitarLinhas = true,
                               const QVariantList &parametros = {});
// Rows drawn in the colour paired with their field's value (valores[i] -> cores[i]; a status
// per colour); true only when the choice changed some control's text. parametros are bound
// after the pattern.
bool PesquisarCodigoCores(const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, const QString &sql, const QString &campo,
                          const QStringList &valores, const QList<QColor> &cores, bool avancarFoco = true, bool primeirasColunas = true,
                          bool limitarLinhas = true, const QVariantList &parametros = {});
// As PesquisarCodigoDestacando over the shared location query: the SELECT runs only when it
// differs from the last one (UltimoSQLMemorizado); otherwise the last result, with its search
// and sort, is shown again.
bool PesquisarCodigoMemorizado(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                               const QString &sql, bool avancarFoco, bool primeirasColunas, const QString &campoDestaque,
                               const QString &valorDestaque, const QColor &corDestaque, bool limitarLinhas = true);
// Several rows: with more than one marked, the first control shows "VÁRIOS" and the first
// description the comma list of their codes; with one, its code and descriptions. parametros
// are bound after the pattern, as above.
bool PesquisarVarios(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                     const QString &sql, bool avancarFoco = true, bool primeirasColunas = true, bool limitarLinhas = false,
                     const QVariantList &parametros = {});

inline const QString TextoVarios = QStringLiteral("VÁRIOS");
