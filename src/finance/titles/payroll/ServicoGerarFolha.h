#pragma once
// Generation of a saved payroll into payables. Both kinds read the payroll back from the
// database (what was last saved is what is generated) and, per marked employee, link the
// open advances of the payroll's month to it and write payable titles ("CPO"), each with one
// instalment and, unless payables need authorisation (complete payroll only), one open
// document ("LA") with its history row and instalment link.
//
// Everything, the status "G" included, is one transaction on the service's connection: the
// head row is locked and its status read again under the lock, so two workstations
// generating the same payroll give one set of payables. Any failure leaves nothing written.
#include "finance/titles/payroll/FolhaPagamento.h"

#include <functional>

// A log line of the process window (text, kind); every line is written with kind 0.
using RegistroFolha = std::function<void(const QString &, int)>;

class TServicoGerarFolhaBase {
public:
    virtual ~TServicoGerarFolhaBase() = default;
    // Generates the payroll; raises on any refusal or database error after rolling back.
    void Gerar();
    RegistroFolha Registrar;

protected:
    TServicoGerarFolhaBase(TTipoFolha tipo, int codigo, TBancoDados *banco);

    struct TComponente {
        QString nome;
        int conta = 0;
        int cobranca = 0;
    };
    // Reads the accounts and charge types of the payables; refusals raise.
    virtual QList<TComponente> ValidarComponentes(const TCabecalhoFolha &cabecalho) const = 0;
    // The amount of each component (same order) for the line.
    virtual QList<Decimal> Valores(const TLinhaFolha &linha) const = 0;
    virtual bool UsaAutorizacao() const = 0;

    void Log(const QString &texto) const;

    TFolhaPagamento m_folha;
    int m_codigo;

private:
    void ValidarLinha(const TLinhaFolha &linha) const;
    void VincularAdiantamentos(const TCabecalhoFolha &cabecalho, int empresa, int funcionario) const;
    void GravarTitulo(const TCabecalhoFolha &cabecalho, int empresa, const TLinhaFolha &linha, const TComponente &componente,
                      const Decimal &valor, bool pendente) const;
};

class TServicoGerarFolhaPagamentoCompleta : public TServicoGerarFolhaBase {
public:
    explicit TServicoGerarFolhaPagamentoCompleta(int codigo, TBancoDados *banco = nullptr);

protected:
    QList<TComponente> ValidarComponentes(const TCabecalhoFolha &cabecalho) const override;
    QList<Decimal> Valores(const TLinhaFolha &linha) const override;
    bool UsaAutorizacao() const override { return true; }
};

class TServicoGerarFolhaPagamento : public TServicoGerarFolhaBase {
public:
    explicit TServicoGerarFolhaPagamento(int codigo, TBancoDados *banco = nullptr);

protected:
    QList<TComponente> ValidarComponentes(const TCabecalhoFolha &cabecalho) const override;
    QList<Decimal> Valores(const TLinhaFolha &linha) const override;
    bool UsaAutorizacao() const override { return false; }
};
