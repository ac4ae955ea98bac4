#pragma once
// A freight bill (cfrete) as the freight-bill window holds it: the stored columns by name, the
// invoices it carried and its planned instalments, plus the key values as they were read, so
// a save can tell what changed and which title was the bill's before.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Received bills (the company pays) and issued bills.
enum class TModoConhecimento { Entrada = 0, Saida = 1 };

struct TNotaConhecimento {
    int nfcod = 0, numero = 0, parceiro = 0, empresa = 0;
    QString serie, parceiroNome;
};

struct TParcelaConhecimento {
    int numero = 0, tipoCobranca = 0;
    QString tipoCobrancaDes;
    Decimal valor;
    QDate vencimento;
};

// What a column of cfrete holds.
enum class TTipoColunaFrete { Texto, Inteiro, Valor, Data };
struct TColunaFrete {
    const char *nome;
    TTipoColunaFrete tipo;
};
// Every column the window writes, cfrete_id, company and type apart.
const QList<TColunaFrete> &ColunasConhecimentoFrete();

struct TConhecimentoFrete {
    int id = 0;
    // column → value; a column left out (or a null value) is an empty input
    QMap<QString, QVariant> campos;
    QList<TNotaConhecimento> notas;
    QList<TParcelaConhecimento> parcelas;
    bool parcelasAlteradas = false;
    // the key of the stored bill as read (0 / empty for a new one)
    int numeroLido = 0, fornecedorLido = 0, empresaLida = 0;
    QString serieLida;

    bool vazio(const QString &coluna) const;
    QString texto(const QString &coluna) const;
    int inteiro(const QString &coluna) const;
    Decimal valor(const QString &coluna) const;
    QDate data(const QString &coluna) const;
    void definir(const QString &coluna, const QVariant &v) { campos[coluna] = v; }

    int numero() const { return inteiro(QStringLiteral("cfrete_conhecimento")); }
    QString serie() const { return texto(QStringLiteral("cfrete_serie")); }
    int fornecedor() const { return inteiro(QStringLiteral("cfrete_fornecedor_cod")); }
    QString modelo() const { return texto(QStringLiteral("cfrete_modelo")).left(2); }
    int operacao() const { return inteiro(QStringLiteral("cfrete_opnfcod")); }
    Decimal total() const { return valor(QStringLiteral("cfrete_comp_totalserv")); }
    bool eletronico() const { return modelo() == QLatin1String("57") || modelo() == QLatin1String("67"); }
};

// A refusal of the bill: the message, the tab to show and the column (or input) to focus.
class ErroConhecimentoFrete : public Excecao {
public:
    ErroConhecimentoFrete(QString mensagem, QString aba = {}, QString campo = {})
        : Excecao(std::move(mensagem)), Aba(std::move(aba)), Campo(std::move(campo)) {}
    QString Aba, Campo;
};

// The agreement of an access key with the typed bill (number at 26-34, series at 23-25, the
// carrier's CNPJ at 7-20); the refusal's text, empty when they agree. The key is read only
// after its shape is checked: 44 characters, digits where the number and series stand.
QString ConferirChaveConhecimento(const QString &chave, int numero, const QString &serie, const QString &cnpjFornecedor);
