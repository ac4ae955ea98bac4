#pragma once
// Saving a register: the required-field check and the update statements prepared in the
// before-post handler, and the cached updates applied in one transaction afterwards.
#include <QString>
#include <QStringList>

class TCampo;
class TFonteDados;

// Before-post step. A required field left empty (empty text, or null) is focused, the
// warning "É obrigatório o preenchimento do campo "<label>"" is shown and the post stops
// silently (Abortar). Then the update object gets, in edit state, an update of the changed
// columns by the old key values, and, in insert state, an insert of the non-null columns;
// each such text field is trimmed with its inner runs of blanks reduced to one (except the
// password column ususenha and fields with a non-zero tag).
void PrepararGravacaoRegistro(TFonteDados *fonte, const QString &tabela, const QStringList &chaves);
inline void PrepararGravacaoRegistro(TFonteDados *fonte, const QString &tabela, const QString &chave)
{
    PrepararGravacaoRegistro(fonte, tabela, QStringList{chave});
}

// Applies the pending cached updates in one transaction (or under a savepoint of the
// transaction already open) and, once that succeeded, clears the cache. Any failure rolls
// everything back, keeps the rows pending and is raised again.
void AplicarAtualizacoes(TFonteDados *fonte);
// The same when there is anything pending; then, when asked, the dataset's after-scroll
// handler (to refresh the window) runs whether or not anything was applied.
void AplicarAtualizacoesPendentes(TFonteDados *fonte, bool executarAposRolar);

// Applies the pending rows of the data source's dataset as one unit, inside whatever
// transaction is open. With none open the unit commits and the cache is cleared at once;
// inside the transaction owned through TControleTransacao the rows are marked applied when
// that owner commits, and stay pending when it rolls back; inside a transaction opened
// directly they stay pending for its code to confirm.
void AplicarAtualizacoesTransacao(TFonteDados *fonte);

// A delete applied at once (after-delete handlers); when it fails the record comes back
// and the error is raised.
void AplicarExclusao(TFonteDados *fonte);

// In insert state, a numeric key at 0 (or null) takes the next value of the sequence, which
// is also kept in CodigoGerado.
void GerarChaveSequencia(TCampo *chave, const QString &sequencia);

// A text with its ends trimmed and every inner run of blanks reduced to one blank.
QString ArrumarTextoCampo(const QString &texto);
