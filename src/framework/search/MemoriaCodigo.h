#pragma once
// The code memory of code edits: entering a code edit remembers the code it holds, so that
// its exit handler knows whether the code changed and its descriptions must be looked up
// again; a blank in a code edit opens the search.
//
// The cycle: a window is shown (PodeMemorizar on); entering a code edit remembers its code
// (PodeMemorizar off); on exit an unchanged code puts the descriptions back and switches
// PodeMemorizar on, a changed one is looked up, which switches it on too. A search return or
// a new record empties CodigoMemorizado, so the next exit always looks the code up.
#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QVariant;
class QWidget;

inline bool PodeMemorizar = false;
inline QString CodigoMemorizado;

// OnEnter of a code edit (not highlighted): remembers its code without leading zeros and the
// description texts.
void EntrarCampoCodigo(QLineEdit *edit, const QList<QWidget *> &descricoes);
// OnChange of a code edit: empties the descriptions when the code no longer matches them.
// A data-aware edit passes its field's value: the descriptions stay while the field and the
// text are the same code apart from leading zeros. A plain edit passes nothing.
void LimparDescricoesCodigoAlterado(QLineEdit *edit, const QList<QWidget *> &descricoes,
                                    const QVariant &valorCampo);
void LimparDescricoesCodigoAlterado(QLineEdit *edit, const QList<QWidget *> &descricoes);
// OnColEnter of a grid with code columns: remembers the field's text as it is.
void MemorizarTextoCampo(const QString &textoCampo);
// OnNewRecord: forgets the remembered code and focuses the field's control.
void FocarCampoNovoRegistro(QWidget *controleCampo);
// OnKeyPress of a code edit: a blank is swallowed and, unless the edit is read-only, clicks
// the search button. A data-aware edit passes whether its dataset is being edited: only
// then the search opens.
void AbrirPesquisaComEspaco(QLineEdit *edit, QChar &tecla, QAbstractButton *botaoPesquisa, bool emEdicao = true);

