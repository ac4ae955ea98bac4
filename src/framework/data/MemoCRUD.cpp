/*
 * Loads a memo's text into its control and saves it when the control differs from m_texto, the
 * text last loaded or saved.
 */
#include "framework/data/MemoCRUD.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/input/TextoControle.h"

TMemoCRUD::TMemoCRUD(QWidget *memo, TCampo *campoChave, QString sqlLeitura, QString sqlGravacao)
    : m_memo(memo), m_chave(campoChave), m_sqlLeitura(std::move(sqlLeitura)), m_sqlGravacao(std::move(sqlGravacao))
{
}

void TMemoCRUD::Carregar()
{
    Carregar(m_chave && !m_chave->nulo() ? QVariant(m_chave->texto()) : QVariant());
}

bool TMemoCRUD::Gravar()
{
    if (!m_chave) return false;
    return Gravar(QVariant(m_chave->texto()));
}

void TMemoCRUD::Carregar(const QVariant &chave)
{
    // An empty key clears the memo without a query, as for a new record.
    const bool vazia = !chave.isValid() || chave.toString().isEmpty();
    m_texto = vazia ? QString() : ValorTexto(SelecionarValor(m_sqlLeitura, chave));
    DefinirTextoControle(m_memo, m_texto);
}

bool TMemoCRUD::Gravar(const QVariant &chave)
{
    if (!m_memo) return false;
    const QString texto = TextoControle(m_memo);
    if (texto == m_texto) return false;
    ExecutarComando(m_sqlGravacao, {texto, chave});
    // A false return means no commit to wait for, so the text counts as saved now. The callback
    // uses this object, which must still exist when it runs.
    if (!TControleTransacao::AoConfirmar([this, texto] { m_texto = texto; })) m_texto = texto;
    return true;
}
