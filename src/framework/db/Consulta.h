#pragma once
// One statement on the database object: the system's query. SQL is literal text with
// positional parameters ":0", ":1", ...; values are bound by the server, never pasted in.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

class TBancoDados;
struct pg_result;
typedef struct pg_result PGresult;

// Kind of a result column, from the server's type.
enum class TipoCampo { Texto, Inteiro, Grande, Decimal, Real, Logico, Data, Hora, DataHora, Binario, Outro };

class TConsulta {
public:
    explicit TConsulta(TBancoDados *banco = nullptr);   // default: the controller's database
    TConsulta(const QString &sql, TBancoDados *banco = nullptr);
    ~TConsulta();
    TConsulta(const TConsulta &) = delete;
    TConsulta &operator=(const TConsulta &) = delete;
    TConsulta(TConsulta &&o) noexcept;

    void definirSQL(const QString &sql);
    const QString &sql() const { return m_sql; }

    // Parameter convention: a QVariantList gives element i to parameter i; any other
    // value goes to the first parameter (and is ignored by a statement without any).
    void definirParametros(const QVariant &argumentos);
    void definirParametro(int indice, const QVariant &valor);
    int quantidadeParametros() const;

    void abrir();                      // runs the statement and keeps its rows
    void executar();                   // runs a command; the rows, if any, are kept too
    // Runs the statement and then "commit", sent together in one round trip (the connection's
    // pipeline), inside the transaction the caller opened: its rows are kept as executar keeps
    // them. A failure of the statement raises with the transaction still open (and failed); a
    // failure of the commit raises with the transaction ended. TControleTransacao's owners
    // call it through ExecutarEConfirmar.
    void executarEConfirmar();
    void fechar();
    bool ativa() const { return m_res != nullptr; }

    int quantidadeLinhas() const;
    int quantidadeColunas() const;
    int linhasAfetadas() const;
    bool vazia() const { return quantidadeLinhas() == 0; }

    // Cursor over the rows.
    void primeiro() { m_linha = 0; }
    void proximo() { ++m_linha; }
    bool eof() const { return m_linha >= quantidadeLinhas(); }
    int linha() const { return m_linha; }
    void irPara(int linha) { m_linha = linha; }

    QString nomeColuna(int coluna) const;
    int indiceColuna(const QString &nome) const;   // -1 when absent (case-insensitive)
    TipoCampo tipoColuna(int coluna) const;

    bool nulo(int coluna) const;
    bool nulo(const QString &nome) const { return nulo(colunaObrigatoria(nome)); }
    // Value of the current row: a typed QVariant (QString, int, qlonglong, Decimal, double,
    // bool, QDate, QTime, QDateTime, QByteArray), or a null QVariant for a null column.
    QVariant valor(int coluna) const;
    QVariant valor(const QString &nome) const { return valor(colunaObrigatoria(nome)); }
    // The same, with a null column as the typed empty value of its kind.
    QVariant valorOuVazio(int coluna) const;

    QString texto(const QString &nome) const { return texto(colunaObrigatoria(nome)); }
    int inteiro(const QString &nome) const { return inteiro(colunaObrigatoria(nome)); }
    qlonglong grande(const QString &nome) const;
    Decimal decimal(const QString &nome) const { return decimal(colunaObrigatoria(nome)); }
    bool logico(const QString &nome) const;
    QDate data(const QString &nome) const { return data(colunaObrigatoria(nome)); }
    QDateTime dataHora(const QString &nome) const { return dataHora(colunaObrigatoria(nome)); }
    // The same by the column's place: a loop over many rows finds its columns once. Texts,
    // whole numbers and numeric values are read straight from the server's text (no QVariant).
    QString texto(int coluna) const;
    int inteiro(int coluna) const;
    Decimal decimal(int coluna) const;
    QDate data(int coluna) const;
    QDateTime dataHora(int coluna) const;
    // the place of a column the statement must have (an error names it otherwise)
    int colunaObrigatoria(const QString &nome) const;

    static QVariant vazioDoTipo(TipoCampo tipo);

private:
    TBancoDados *m_banco;
    QString m_sql;
    QVariantList m_valores;
    QList<bool> m_definidos;
    void executarNoServidor(bool confirmar);

    PGresult *m_res = nullptr;
    int m_linha = 0;
    mutable QStringList m_nomesColunas;   // the result's column names, read on the first lookup
};

// The program's markers for a missing date: 01/01/1500 and 30/12/1899.
QDate DataVazia();
bool EhDataVazia(const QDate &d);
