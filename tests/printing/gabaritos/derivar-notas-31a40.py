#!/usr/bin/env python3
"""Derives the golden files of the invoice forms 38, 32, 33, 34 and 35 (also code 36) from their
line plans, by hand-written rules independent of the program, on the fixture of
NotaFiscalTextoTeste (derivar-notas-22a30.py holds the fixture, the column work and the paging
of the frame). Run it from this folder to rewrite the nf-layoutNN-*.txt files of these codes."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location('base', os.path.join(os.path.dirname(os.path.abspath(__file__)), 'derivar-notas-22a30.py'))
base = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(base)
from decimal import Decimal
L, R, C, B, num, m = base.L, base.R, base.C, base.B, base.num, base.m
CLI, TRANSP, SUBST = base.CLI, base.TRANSP, base.SUBST
EMI, SAI, HORA, CARGA, PEDIDO = base.EMI, base.SAI, base.HORA, base.CARGA, base.PEDIDO
REP, REPNOME, REPCEL, MENSAGEM = base.REP, base.REPNOME, base.REPCEL, base.MENSAGEM
PESOB, PESOL, cli_cod, folha, vun, total_vendido = base.PESOB, base.PESOL, base.cli_cod, base.folha, base.vun, base.total_vendido
CNPJ_CRU = '12345678000195'


class Layout38(base.Layout):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bO\x1bCX\x1bJ\x0e'
    margem = 1
    ff_quebra_arquivo = True
    folga = 1
    linha_marca, linha_item, linha_nota = 51, 22, 22
    marca_itens = '*' * 119 + ' Continua ' + '*' * 6
    marca_notas = '*' * 105 + ' Continua ' + '*' * 6

    def notas(self, n): return list(base.NOTAS)

    def cab(self, s, n):
        s.linha(L('', 90) + R(num('000000', n.nfnum), 6), 1)
        s.linha(L('', 60) + L('X', 13, False), 4)
        s.linha(' ' + L('VENDA 38', 28) + C('5102', 4), 11)
        s.linha(' ' + L(cli_cod('pardes'), 56) + C(CLI['cnpj'], 30) + R(EMI, 10), 14)
        s.linha(' ' + L(CLI['rua'], 46) + C(CLI['bai'], 17) + C(CLI['cep'], 23) + R(SAI, 10), 16)
        s.linha(' ' + L(CLI['mun'], 29) + C(CLI['fone'], 25) + C(CLI['uf'], 3) + C(CLI['ie'], 20), 18)

    def item(self, n, it):
        return (L(it[0], 9) + L(it[2], 47) + C('5102', 5) + C('000', 5) + L('UN', 3) + R(num('#000', it[4]), 6) + R(vun(it), 10)
                + R(num('#,##0.00', total_vendido(it)), 11) + R(num('#00', 18), 4))

    def fim(self, s, n):
        s.linha(R('', 29) + L(cli_cod('parfan'), 57) + L(num('000000', n.nfnum), 6), 82)

    def rodape(self, s, n):
        s.linha(' ' + R(m('nfbcicms'), 18) + R(m('nfvicms'), 18) + R(m('nfbcicmssub'), 20) + R(m('nfvicmssub'), 18) + R(m('nfvp'), 23), 54)
        s.linha(' ' + R(m('nfvf'), 13) + R(m('nfvs'), 14) + R(m('nfvodesp'), 14) + R(m('nfvipi'), 15) + R(num('#,##0.00', 0), 16)
                + R(m('nfvc'), 25), 56)
        s.linha(' ' + L(TRANSP['pardes'], 54) + R('1', 2) + L('', 11) + L('', 9) + L(TRANSP['cnpj'], 18), 59)
        s.linha(' ' + L(TRANSP['rua'] + ', ' + TRANSP['bai'], 55) + C(TRANSP['mun'], 15) + C(TRANSP['uf'], 5) + C(TRANSP['ie'], 18), 61)
        s.linha(' ' + L(num('#,##0.00', n.qt), 15) + C('Diversas', 20) + C('Diversas', 17) + L('', 15) + C(num('#,##0.00', PESOB), 15)
                + C(num('#,##0.00', PESOL), 15), 63)
        s.linha(' ' + L(folha(n.pagina, n.total), 70), 65)
        for t in ['Carregamento: ' + num('#0000', CARGA), 'Ped.Talvik: ' + num('#0000', n.ultimo), 'Vendedor: ' + REPNOME + ' - Cel.: ' + REPCEL]:
            s.linha(' ' + L(t, 70), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (54, 56, 59, 61, 63):
            s.linha(' ' + '*' * 79, linha)
        s.linha(' ' + L(folha(n.pagina, n.total), 70), 65)
        s.linha(' ' + '*' * 70, 0)
        self.fim(s, n)


class LayoutBoletos(base.Layout):
    """32 and 34 on the 96-line form, 33 on the 86-line one."""
    folga = 1
    ff_quebra_arquivo = False

    def __init__(self, codigo):
        self.codigo = codigo
        e = codigo == 33
        self.e = e
        self.setup = '\x1bx\x00\x1bM\x1b3\x0f\x1b\x12\x1bCV' if e else '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bC`'
        self.margem = 1 if e else 0
        self.inicio = {33: '\x1bJ\x4d', 34: '\x1bJ\x05'}.get(codigo, '')
        self.linha_marca = 55 if e else 62
        self.marca_itens = self.marca_notas = '*' * (81 if e else 119) + ' Continua ' + '*' * 6
        self.linha_item = self.linha_nota = {32: 28, 33: 25, 34: 29}[codigo]

    def w(self, largo, estreito): return estreito if self.e else largo

    def notas(self, n): return [' '] + base.NOTAS

    def cab(self, s, n):
        w, c = self.w, self.codigo
        s.linha(L('', w(85, 60)) + L('X', w(19, 14), False) + R(num('000000', n.nfnum), w(32, 23)), 2 if c == 32 else 1)
        s.linha(L('VENDA ' + {32: 'BOLETOS', 33: 'ESTREITA', 34: '96'}[c], w(39, 28)) + C('5102', w(9, 7)), 7 if self.e else 8)
        s.linha(L(cli_cod('pardes'), w(82, 59)) + C(CLI['cnpj'], w(34, 23)) + R(EMI, w(20, 14)), 11 if self.e else 12)
        s.linha(L(CLI['rua'], w(67, 48)) + C(CLI['bai'], w(32, 23)) + C(CLI['cep'], w(16, 11)) + R(SAI, w(20, 14)), 13 if self.e else 15)
        cidade = L(CLI['mun'], w(49, 36)) + C(CLI['fone'], w(27, 18)) + C(CLI['uf'], w(6, 5)) + C(CLI['ie'], w(33, 23))
        s.linha(cidade if self.e else cidade + R(HORA, 20), {32: 18, 33: 15, 34: 17}[c])
        # the bank slips, three a line, designated number i/n
        boletos = [(i, d, v) for i, (_, d, v) in enumerate(n.parcelas, 1)]
        maximo = {32: 10 ** 6, 33: 3, 34: 4}[c]
        linhas = [boletos[k:k + 3] for k in range(0, len(boletos), 3)][:maximo]
        primeira = {32: 21, 33: 19, 34: 22}[c]

        def entrada(i, d, v):
            return R(num('#0000', n.nfnum) + f' {i}/{len(boletos)}', w(13, 9)) + R(d, w(16, 10)) + R(num('#,##0.00', v), w(16, 12))
        for k, grupo in enumerate(linhas):
            prefixo = B(4) if (self.e or (c == 34 and k > 0)) else B(2)
            s.linha(prefixo + ''.join(entrada(*g) for g in grupo), primeira if k == 0 else 0)
        if c == 32 and (not linhas or len(linhas[-1]) == 3):
            s.linha(B(2), primeira if not linhas else 0)

    def item(self, n, it):
        if self.e:
            return (L(it[0], 6) + L(it[2], 54) + ' ' + R('5102', 4) + ' ' + R('00', 2) + R('UN', 3) + R(num('#000', it[4]), 6) + R(vun(it), 7)
                    + R(num('#,##0.00', total_vendido(it)), 10) + R(num('#00', 18), 3))
        return (L(it[0], 7) + L(it[2], 80) + R('5102', 5) + R('000', 4) + R('UN', 3) + R(num('#000', it[4]), 10) + R(vun(it), 10)
                + R(num('#,##0.00', total_vendido(it)), 14) + R(num('#00', 18), 4))

    def fim(self, s, n):
        w = self.w
        s.linha(R('', w(28, 19)) + L('CNPJ: ' + CNPJ_CRU + '  ' + cli_cod('parfan'), w(89, 60)) + R(num('000000', n.nfnum), w(19, 17)), 81 if self.e else 91)

    def linhas(self): return (58, 60, 64, 66, 68, 71) if self.e else (65, 68, 72, 75, 77, 80)

    def rodape(self, s, n):
        w = self.w
        t1, t2, c1, c2, vol, pag = self.linhas()
        s.linha(R(m('nfbcicms'), w(24, 18)) + R(m('nfvicms'), w(27, 18)) + R(m('nfbcicmssub'), w(26, 19)) + R(m('nfvicmssub'), w(26, 18))
                + R(m('nfvp'), w(32, 23)), t1)
        s.linha(R(m('nfvf'), w(24, 18)) + R(m('nfvs'), w(27, 18)) + R(m('nfvodesp'), w(26, 19)) + R(m('nfvipi'), w(26, 18)) + R(m('nfvc'), w(32, 23)), t2)
        s.linha(L(TRANSP['pardes'], w(65, 47)) + R('1', w(14, 10)) + R('', w(17, 12)) + R('', w(5, 4)) + C(TRANSP['cnpj'], w(34, 23)), c1)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], w(65, 47)) + C(TRANSP['mun'], w(32, 22)) + C(TRANSP['uf'], w(6, 4)) + C(TRANSP['ie'], w(34, 23)), c2)
        s.linha(C(num('#,##0.00', n.qt), w(14, 11)) + C('Diversas', w(26, 18)) + C('Diversas', w(20, 18)) + L('', w(28, 20))
                + C(num('#,##0.00', PESOB), w(21, 14)) + C(num('#,##0.00', PESOL), w(22, 17)), vol)
        s.linha(L(folha(n.pagina, n.total), w(70, 50)), pag)
        for t in ['Car.: ' + num('#0000', CARGA), 'Fantasia: ' + CLI['parfan'], 'Ped.Cli.: PC-77', 'Contato: JOAO']:
            s.linha(L(t, w(70, 50)), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        w = self.w
        t1, t2, c1, c2, vol, pag = self.linhas()
        for linha in (t1, t2, c1, c2, vol):
            s.linha('*' * w(134, 98), linha)
        s.linha(L(folha(n.pagina, n.total), 53), pag)
        for _ in range(6):
            s.linha('*' * w(70, 50), 0)
        self.fim(s, n)


class Layout35(base.Layout):
    setup = '\x1bx\x00\x1bP\x1b\x0f\x1b0\x1bCX'
    margem = 1
    inicio = '\x1bJ\x05'
    folga = 1
    linha_marca, linha_item, linha_nota = 54, 27, 27
    marca_itens = marca_notas = '*' * 119 + ' Continua ' + '*' * 6

    def __init__(self, descricao='VENDA 35', motorista=0):
        self.descricao, self.motorista = descricao, motorista

    def notas(self, n): return [' '] + base.NOTAS

    def cab(self, s, n):
        s.linha(L('', 86) + L('X', 14, False) + R(num('000000', n.nfnum), 35), 2)
        s.linha(L(self.descricao, 45) + C('5102', 10), 9)
        s.linha(L(cli_cod('pardes'), 77) + C(CLI['cnpj'], 37) + R(EMI, 21), 13)
        s.linha(L(CLI['rua'], 72) + C(CLI['bai'], 24) + C(CLI['cep'], 18) + R(SAI, 21), 16)
        s.linha(L(CLI['mun'], 51) + C(CLI['fone'], 20) + C(CLI['uf'], 6) + C(CLI['ie'], 37), 19)
        cpr = base.CPR(n.nfnum)
        entradas = [' | ' + L(num('#0000', cpr) + f'-{c}', 10) + L(k, 6) + R(d, 11) + R(num('#,##0.00', v), 12)
                    for c, d, v, k in [(c, d, v, 'BO') for c, d, v in n.parcelas]][:6]
        if entradas[:3]:
            s.linha(''.join(entradas[:3]), 22)
        if entradas[3:]:
            s.linha(''.join(entradas[3:]), 0)
        s.linha(R('CFOP', 78), 25)

    def item(self, n, it):
        return (L(num('#0000', int(it[0])), 13) + L(it[2], 61) + R('5102', 4) + C('000', 7) + C('UN', 6) + R(num('#000', it[4]), 10)
                + R(vun(it), 15) + R(num('#,##0.00', total_vendido(it)), 16) + R(num('#00', 18), 4))

    def fim(self, s, n):
        s.linha(L('', 20) + L(CLI['cnpj'] + ' - ' + cli_cod('parfan'), 92) + R(num('000000', n.nfnum), 22), 83)

    def rodape(self, s, n):
        s.linha(R(m('nfbcicms'), 23) + R(m('nfvicms'), 27) + R(m('nfbcicmssub'), 29) + R(m('nfvicmssub'), 27) + R(m('nfvp'), 29), 57)
        s.linha(R(m('nfvf'), 23) + R(m('nfvs'), 27) + R(m('nfvodesp'), 29) + R(m('nfvipi'), 27) + R(m('nfvc'), 29), 60)
        s.linha(L(TRANSP['pardes'], 60) + R('1', 16) + R('', 18) + R('', 5) + C(TRANSP['cnpj'], 36), 64)
        s.linha(L(TRANSP['rua'] + ' ' + TRANSP['bai'], 68) + C(TRANSP['mun'], 26) + C(TRANSP['uf'], 6) + C(TRANSP['ie'], 35), 67)
        s.linha(C(num('#,##0.00', n.qt), 14) + C('Diversas', 33) + C('Diversas', 21) + L('', 19) + C(num('#,##0.00', PESOB), 25)
                + C(num('#,##0.00', PESOL), 23), 70)
        s.linha(L(folha(n.pagina, n.total), 17) + L('Car: ' + num('#0000', CARGA), 17) + L('RCA: ' + num('#0000', REP), 17)
                + L('MOT: ' + num('#0000', self.motorista), 17), 73)
        s.linha(L(f'Ped.Talvik: {n.ultimo}', 20) + L('Fantasia: ' + CLI['parfan'], 50), 0)
        s.linha(L('Ped.Cli.: PC-77', 20) + L('Contato: JOAO', 50), 0)
        self.fim(s, n)

    def rodape_continua(self, s, n):
        for linha in (57, 60, 64, 67, 70):
            s.linha('*' * 134, linha)
        s.linha(L(folha(n.pagina, n.total), 53), 73)
        for _ in range(3):
            s.linha('*' * 70, 0)
        self.fim(s, n)


LAYOUTS = {38: (Layout38(), 3801), 32: (LayoutBoletos(32), 3201), 33: (LayoutBoletos(33), 3301), 34: (LayoutBoletos(34), 3401),
           35: (Layout35(), 3501), 36: (Layout35('VENDA 36'), 3601)}

if __name__ == '__main__':
    for codigo, (layout, nfnum) in LAYOUTS.items():
        base.gravar(f'nf-layout{codigo}-impressora.txt', layout.imprimir(True, nfnum))
        base.gravar(f'nf-layout{codigo}-arquivo.txt', layout.imprimir(False, nfnum))
        base.NOTAS[:] = base.MENSAGEM_LONGA
        base.gravar(f'nf-layout{codigo}-quebras.txt', layout.imprimir(True, nfnum + 50, base.ITENS_QUEBRA, base.PARCELAS, elqinf=3))
        base.NOTAS[:] = [MENSAGEM]
