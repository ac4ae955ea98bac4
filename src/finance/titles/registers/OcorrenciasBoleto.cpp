/*
 * Holds an editable copy of one bank's occurrences in memory and writes the changes back on
 * request. Carregar fills the rows, Lancar and Excluir change them, and the keys of removed rows
 * are kept aside so that the database rows can be deleted later. Gravar sends the changes without
 * touching the memory, and Confirmar clears the marks. The two are separate so that a save that is
 * rolled back can be tried again with everything still pending.
 */
#include "finance/titles/registers/OcorrenciasBoleto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QRegularExpression>

void OcorrenciasBoleto::Carregar(const QVariant &banco)
{
    // Cleared before the null test, so that a null bank leaves an empty list and not the rows of
    // the previous bank.
    m_linhas.clear();
    m_excluidas.clear();
    if (banco.isNull() || !banco.isValid()) return;
    auto q = AbrirConsulta(QStringLiteral("select bo_ban_codigo, bo_ocorrencia, bo_carteira, bo_descricao, bo_carttalvik, "
                                          "(select cartdes from carteiras where cartcod = bo_carttalvik) as cart_des, bo_baixa, bo_sta, "
                                          "bo_lanc_caixa from boleto_ocorrencia where bo_ban_codigo = :0 order by bo_ocorrencia, bo_carteira"),
                           banco);
    // The values are taken by position, so the indexes 0 to 8 must follow the order of the
    // SELECT's columns.
    for (; !q->eof(); q->proximo()) {
        OcorrenciaBoleto o;
        o.banco = q->valor(0);
        o.ocorrencia = ValorTexto(q->valor(1));
        o.carteira = ValorTexto(q->valor(2));
        o.descricao = ValorTexto(q->valor(3));
        o.carteiraSistema = ValorTexto(q->valor(4));
        o.descricaoCarteira = ValorTexto(q->valor(5));
        o.baixa = ValorTexto(q->valor(6));
        o.sta = ValorTexto(q->valor(7));
        o.lancCaixa = ValorTexto(q->valor(8));
        m_linhas.push_back(o);
    }
}

int OcorrenciasBoleto::Localizar(const QString &ocorrencia, const QString &carteira) const
{
    // The comparison is exact, with no trimming or number conversion: "1" and "01" are different
    // occurrences.
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].ocorrencia == ocorrencia && m_linhas[i].carteira == carteira) return int(i);
    return -1;
}

std::optional<RecusaOcorrencia> OcorrenciasBoleto::Validar(OcorrenciaBoleto &e)
{
    const auto simNao = [](const QString &v) { return v == QLatin1String("S") || v == QLatin1String("N"); };
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (e.ocorrencia.trimmed().isEmpty()) return RecusaOcorrencia{CampoOcorrencia::Ocorrencia, QStringLiteral("Informe a Ocorrencia.")};
    // The text is matched untrimmed, so " 12" is refused here, while the system portfolio further
    // down is trimmed before its test.
    if (!digitos.match(e.ocorrencia).hasMatch()) return RecusaOcorrencia{CampoOcorrencia::Ocorrencia, QStringLiteral("Informe a Ocorrencia.")};
    if (e.carteira.trimmed().isEmpty())
        return RecusaOcorrencia{CampoOcorrencia::Carteira, QStringLiteral("Informe a Carteira da Ocorrência.")};
    if (e.descricao.trimmed().isEmpty())
        return RecusaOcorrencia{CampoOcorrencia::Descricao, QStringLiteral("Informe a Descrição da Ocorrência.")};
    if (e.carteiraSistema.trimmed().isEmpty() || !digitos.match(e.carteiraSistema.trimmed()).hasMatch())
        return RecusaOcorrencia{CampoOcorrencia::CarteiraSistema,
                                QStringLiteral("Informe a Carteira interna do sistema Zorvane que será aplicada ao documento.")};
    if (!simNao(e.baixa)) return RecusaOcorrencia{CampoOcorrencia::Baixa, QStringLiteral("Informe se essa Ocorrência Baixa o documento S/N.")};
    // Must come before the test of sta: with baixa "S" an empty sta becomes "BA" and passes. The
    // change reaches the caller's editor even if the lancCaixa rule then refuses.
    if (e.baixa == QLatin1String("S")) e.sta = QStringLiteral("BA");
    if (e.sta.trimmed().isEmpty())
        return RecusaOcorrencia{CampoOcorrencia::Sta, QStringLiteral("Informe o Status futuro do documento quando atingido por essa Ocorrência.")};
    if (!simNao(e.lancCaixa))
        return RecusaOcorrencia{CampoOcorrencia::LancCaixa, QStringLiteral("Informe se essa Ocorrência Lança no caixa S/N.")};
    return std::nullopt;
}

std::optional<RecusaOcorrencia> OcorrenciasBoleto::Lancar(OcorrenciaBoleto &editor, const QVariant &banco)
{
    if (auto recusa = Validar(editor)) return recusa;
    // Works on a copy, so the trimmed code, the bank and the looked-up description do not show up
    // in the editor.
    OcorrenciaBoleto linha = editor;
    linha.carteiraSistema = linha.carteiraSistema.trimmed();
    linha.banco = banco;
    linha.pendente = true;
    // The query runs only when the editor brought no description.
    if (linha.descricaoCarteira.isEmpty())
        linha.descricaoCarteira = ValorTexto(SelecionarValor(QStringLiteral("select cartdes from carteiras where cartcod = :0"),
                                                             linha.carteiraSistema.toInt()));
    const int i = Localizar(linha.ocorrencia, linha.carteira);
    if (i < 0) {
        m_linhas.push_back(linha);
    } else {
        // the row stays the bank's own row
        if (!m_linhas[size_t(i)].banco.isNull() && m_linhas[size_t(i)].banco.isValid()) linha.banco = m_linhas[size_t(i)].banco;
        m_linhas[size_t(i)] = linha;
    }
    return std::nullopt;
}

void OcorrenciasBoleto::Excluir(int linha)
{
    if (linha < 0 || size_t(linha) >= m_linhas.size()) return;
    const OcorrenciaBoleto &o = m_linhas[size_t(linha)];
    // The key is copied before the erase, which would leave the reference o pointing at a removed
    // element. A row without a bank has no key in the table, so it is simply dropped.
    if (!o.banco.isNull() && o.banco.isValid()) m_excluidas.push_back({o.banco, o.ocorrencia, o.carteira});
    m_linhas.erase(m_linhas.begin() + linha);
}

bool OcorrenciasBoleto::Pendente() const
{
    // A removal alone counts as pending, even when no remaining row was edited.
    if (!m_excluidas.empty()) return true;
    for (const OcorrenciaBoleto &o : m_linhas)
        if (o.pendente) return true;
    return false;
}

void OcorrenciasBoleto::Gravar(const QVariant &bancoNovaConfiguracao) const
{
    const bool nova = bancoNovaConfiguracao.isValid() && !bancoNovaConfiguracao.isNull();
    // Deletions go first. If a pair was removed and then typed again, its key is still in this
    // list, and deleting after the insert would wipe out the new row.
    for (const Chave &k : m_excluidas)
        ExecutarComando(QStringLiteral("delete from boleto_ocorrencia where bo_ban_codigo = :0 and bo_ocorrencia = :1 and bo_carteira = :2"),
                        {k.banco, k.ocorrencia, k.carteira});
    for (const OcorrenciaBoleto &o : m_linhas) {
        // For a new configuration the untouched rows are written too, because they have to exist
        // under its bank.
        if (!o.pendente && !nova) continue;
        // Bank, occurrence and portfolio form the conflict key, so new and edited rows take the
        // same statement. The portfolio's description is not written; Carregar reads it from
        // carteiras.
        ExecutarComando(QStringLiteral("insert into boleto_ocorrencia (bo_ban_codigo, bo_ocorrencia, bo_carteira, bo_descricao, bo_carttalvik, "
                                       "bo_baixa, bo_sta, bo_lanc_caixa) values (:0, :1, :2, :3, :4, :5, :6, :7) "
                                       "on conflict (bo_ban_codigo, bo_ocorrencia, bo_carteira) do update set bo_descricao = excluded.bo_descricao, "
                                       "bo_carttalvik = excluded.bo_carttalvik, bo_baixa = excluded.bo_baixa, bo_sta = excluded.bo_sta, "
                                       "bo_lanc_caixa = excluded.bo_lanc_caixa"),
                        {nova ? bancoNovaConfiguracao : o.banco, o.ocorrencia, o.carteira, o.descricao, o.carteiraSistema.toInt(), o.baixa, o.sta,
                         o.lancCaixa});
    }
}

// Belongs after the commit and needs the same bank as Gravar; called earlier, it would forget
// changes that a rollback then undoes.
void OcorrenciasBoleto::Confirmar(const QVariant &bancoNovaConfiguracao)
{
    const bool nova = bancoNovaConfiguracao.isValid() && !bancoNovaConfiguracao.isNull();
    m_excluidas.clear();
    for (OcorrenciaBoleto &o : m_linhas) {
        o.pendente = false;
        // From here on the rows carry the bank, so a later Excluir records a key for them.
        if (nova) o.banco = bancoNovaConfiguracao;
    }
}
