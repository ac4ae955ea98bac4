/*
 * Compares the memo with m_texto, the copy that Carregar fills and Gravar renews, to decide
 * whether the write statement runs.
 */
#include "shell/TextoConf.h"

#include "framework/ConsultasSQL.h"
#include "framework/ControleTransacao.h"

#include <QPlainTextEdit>

TTextoConf::TTextoConf(QPlainTextEdit *memo, QString sqlLeitura, QString sqlGravacao)
    : m_memo(memo), m_sqlLeitura(std::move(sqlLeitura)), m_sqlGravacao(std::move(sqlGravacao))
{
}

void TTextoConf::Carregar(const QVariant &chave)
{
    const bool vazia = !chave.isValid() || chave.toString().isEmpty();
    // An empty key runs no query; m_texto is emptied together with the memo, so the next Gravar
    // sees no change.
    m_texto = vazia ? QString() : ValorTexto(SelecionarValor(m_sqlLeitura, chave));
    if (m_memo) m_memo->setPlainText(m_texto);
}

bool TTextoConf::Gravar(const QVariant &chave)
{
    // The QPointer turns null once the memo is destroyed; there is then nothing to write.
    if (!m_memo) return false;
    const QString texto = m_memo->toPlainText();
    if (texto == m_texto) return false;
    ExecutarComando(m_sqlGravacao, {texto, chave});
    // kept as saved only when the transaction it ran in commits
    if (!TControleTransacao::AoConfirmar([this, texto] { m_texto = texto; })) m_texto = texto;
    return true;
}
