/*
 * Loads a memo's text by the key field and writes it back only when it differs from the text last
 * loaded or saved.
 */
#include "framework/MemoCRUD.h"

#include "framework/Campo.h"
#include "framework/ConsultasSQL.h"
#include "framework/TextoControle.h"

TMemoCRUD::TMemoCRUD(QWidget *memo, TCampo *campoChave, QString sqlLeitura, QString sqlGravacao)
    : m_memo(memo), m_chave(campoChave), m_sqlLeitura(std::move(sqlLeitura)), m_sqlGravacao(std::move(sqlGravacao))
{
}

void TMemoCRUD::Carregar()
{
    QString texto;
    // A null or empty key runs no query and empties the memo.
    if (m_chave && !m_chave->nulo() && !m_chave->texto().isEmpty())
        texto = ValorTexto(SelecionarValor(m_sqlLeitura, m_chave->texto()));
    DefinirTextoControle(m_memo, texto);
    m_texto = texto;
}

bool TMemoCRUD::Gravar()
{
    const QString texto = TextoControle(m_memo);
    if (texto == m_texto || !m_chave) return false;
    ExecutarComando(m_sqlGravacao, {texto, m_chave->texto()});
    // Remembered only after the command has run: if it throws, the next call still sees the change
    // and writes again.
    m_texto = texto;
    return true;
}
