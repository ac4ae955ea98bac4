#pragma once
// The return occurrences of a bank-slip configuration's bank, as the configuration window
// edits them: read for the bank, typed into an editor whose rules run in a fixed order (the
// first one broken is told, on its field), kept pending until the configuration is saved and
// then written inside that save's transaction. One row per bank, occurrence and bank
// portfolio: a pair typed again updates its row. Every configuration of a bank shares them.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

struct OcorrenciaBoleto {
    QVariant banco;             // bo_ban_codigo (null while the new configuration has none)
    QString ocorrencia;         // bo_ocorrencia, digits
    QString carteira;           // bo_carteira, the bank's portfolio
    QString descricao;          // bo_descricao
    QString carteiraSistema;    // bo_carttalvik, our portfolio's code
    QString descricaoCarteira;  // cart_des, the portfolio's description (shown only)
    QString baixa;              // bo_baixa "S"/"N"
    QString sta;                // bo_sta, "BA" whenever bo_baixa is "S"
    QString lancCaixa;          // bo_lanc_caixa "S"/"N"
    bool pendente = false;      // typed, not yet written
};

// The editor's fields, in the order their rules run.
enum class CampoOcorrencia { Ocorrencia, Carteira, Descricao, CarteiraSistema, Baixa, Sta, LancCaixa };

struct RecusaOcorrencia {
    CampoOcorrencia campo;
    QString mensagem;
};

class OcorrenciasBoleto {
public:
    // The bank's rows (a null bank: none); what was pending is dropped.
    void Carregar(const QVariant &banco);
    const std::vector<OcorrenciaBoleto> &Linhas() const { return m_linhas; }
    // The row of the pair, -1 when there is none.
    int Localizar(const QString &ocorrencia, const QString &carteira) const;

    // The editor's rules, in order; "S" in baixa puts "BA" in sta (the editor shows it).
    static std::optional<RecusaOcorrencia> Validar(OcorrenciaBoleto &editor);
    // Validates and keeps the row pending: the pair's row is updated, or a row is added, with
    // the bank given. A refusal changes nothing but sta (as above).
    std::optional<RecusaOcorrencia> Lancar(OcorrenciaBoleto &editor, const QVariant &banco);
    void Excluir(int linha);

    bool Pendente() const;
    // Writes what is pending, inside the caller's transaction. A new configuration passes its
    // bank: every row is written with it. The cache stays pending until Confirmar.
    void Gravar(const QVariant &bancoNovaConfiguracao = QVariant()) const;
    // After the transaction committed: nothing pending (a new configuration's bank now theirs).
    void Confirmar(const QVariant &bancoNovaConfiguracao = QVariant());

private:
    struct Chave {
        QVariant banco;
        QString ocorrencia, carteira;
    };
    std::vector<OcorrenciaBoleto> m_linhas;
    std::vector<Chave> m_excluidas;
};
