#pragma once
// A payroll: its head (folha) and one line per employee (folhai). The lines of a payroll not
// yet saved come from the employee register (the payroll defaults of fun); a saved payroll
// shows exactly the employees it has lines for, with the saved values. A month's one payroll
// lists every company's employees, each line under its employee's company (funempparcod);
// never the system's own party.
//
// Saving writes head and lines in one transaction: the lines are always rewritten together.
// Two payrolls of one month code and year are refused (a unique index backs the check, so two
// workstations saving the same month at once cannot both succeed). Only an open payroll ("A")
// can be changed or deleted: the head row is locked and its status read again first.
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/payroll/PoliticaFolhaPagamentoCompleta.h"

#include <QDate>
#include <QList>
#include <QString>

enum class TTipoFolha { Simples, Completa };

// The search of saved payrolls by description (":0"): code, the first 20 characters of the
// description, the month's name (codes 1 to 12), the year and "Gerada" or "Aberta"; 200 rows.
QString SqlBuscaFolhas();
// The months a new payroll may take, newest first: "cod" ("2024 - 03", read by
// LerMesDisponivel), the year and the month's name, by month name (":0").
QString SqlMesesDisponiveisFolha();

struct TCabecalhoFolha {
    int codigo = 0;          // 0 until first saved
    QString descricao;
    int mes = 0;             // month code 1 to 14
    int ano = 0;
    QString status = QStringLiteral("A");
    int conta = 0;           // simple payroll: account of its payables (from the configuration)
    int cobranca = 0;        // simple payroll: charge type of its payables
    QDate vencimento;
};

struct TLinhaFolha {
    int empresa = 0;
    int funcionario = 0;
    QString nome;
    int centroCusto = 0;     // the employee's current cost centre
    bool marcada = false;
    QString obs;
    Decimal adiantamentos;            // deducted from the net salary (typed or the month's advances)
    Decimal adiantamentosCalculados;  // the open advances of the month
    Decimal desconto;                 // simple: the deduction; complete: kept with the line
    // simple payroll
    Decimal salario, adicional, ajudaCusto;
    // complete payroll
    TValoresFolhaCompleta completa;
    Decimal salarioCivil;
};

inline const QString MensagemFolhaDuplicada = QStringLiteral("Já existe uma Folha para esse mês/ano");
inline const QString MensagemFolhaNaoAberta = QStringLiteral("Somente uma Folha de Pagamento aberta pode ser alterada, gerada ou excluída.");

// The net salary of a line under the payroll kind (not rounded).
Decimal SalarioLiquidoFolha(TTipoFolha tipo, const TLinhaFolha &linha);

class TFolhaPagamento {
public:
    explicit TFolhaPagamento(TTipoFolha tipo, TBancoDados *banco = nullptr);

    // The head of a saved payroll; false when there is none of that code.
    bool AbrirFolha(int codigo, TCabecalhoFolha &cabecalho) const;
    // The lines of a payroll of the month code and year (codigo 0: a payroll not yet saved).
    QList<TLinhaFolha> CarregarFuncionarios(int mesCodigo, int ano, int codigo) const;

    // Checks and writes head and lines in one transaction; the head takes its code (and, for
    // the simple payroll, the configured account).
    void Gravar(TCabecalhoFolha &cabecalho, const QList<TLinhaFolha> &linhas) const;
    // Deletes an open payroll with its lines.
    void Excluir(int codigo) const;

    // The simple payroll's saved totals over its marked lines: salary, addition, expense
    // allowance, deduction, advances and net salary.
    QList<Decimal> TotaisSalvos(int codigo) const;

    // Locks the head row inside the caller's transaction and gives its status ("" when gone).
    QString TravarFolha(int codigo) const;
    const TConexaoServico &Conexao() const { return m_conexao; }
    TTipoFolha Tipo() const { return m_tipo; }

private:
    void Validar(TCabecalhoFolha &cabecalho) const;
    void GravarItens(const TCabecalhoFolha &cabecalho, const QList<TLinhaFolha> &linhas) const;

    TTipoFolha m_tipo;
    TConexaoServico m_conexao;
};
